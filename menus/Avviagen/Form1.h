// The general chemistry area menu: ten topic programs, each started beside the menu.
#pragma once

#include "Toolkit.h"

namespace avviagen {

// The controls are members that receive the form and their own name, so they exist before the
// constructor body places them and sets their onClick.
class Form1 : public tk::Form {
public:
    explicit Form1(tk::App& app);

    tk::Image Image1{this, "Image1"};
    tk::Label Label1{this, "Label1"};
    // Declared in screen order, left column and then right, which is also the order of
    // construction. The number in a name says nothing about the place on the screen.
    tk::CommandButton Command5{this, "Command5"};
    tk::CommandButton Command7{this, "Command7"};
    tk::CommandButton Command3{this, "Command3"};
    tk::CommandButton Command6{this, "Command6"};
    tk::CommandButton Command8{this, "Command8"};
    tk::CommandButton Command1{this, "Command1"};
    tk::CommandButton Command2{this, "Command2"};
    tk::CommandButton Command4{this, "Command4"};
    tk::CommandButton Command10{this, "Command10"};
    tk::CommandButton Command11{this, "Command11"};
    tk::CommandButton Command9{this, "Command9"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
};

}  // namespace avviagen
