// The start screen of the acid-base program: one button for each calculation screen, each
// of which it puts into its entry state, and the way back that every screen takes to it.
#pragma once

#include "Toolkit.h"

namespace protonia {

class Form1 : public tk::Form {
public:
    explicit Form1(tk::App& app);

    tk::Label Label1{this, "Label1"};
    tk::Line Line1{this, "Line1"};
    tk::Line Line2{this, "Line2"};
    tk::Line Line3{this, "Line3"};
    tk::Line Line4{this, "Line4"};
    tk::Image Image1{this, "Image1"};
    tk::CommandButton Command1{this, "Command1"};
    tk::CommandButton Command2{this, "Command2"};
    tk::CommandButton Command3{this, "Command3"};
    tk::CommandButton Command4{this, "Command4"};
    tk::CommandButton Command6{this, "Command6"};
    tk::CommandButton Command5{this, "Command5"};
    tk::CommandButton Command7{this, "Command7"};
    tk::Label Label3{this, "Label3"};
    tk::Label Label2{this, "Label2"};
    tk::Label Label4{this, "Label4"};

    void Command1_Click();  // "Acidi "
    void Command2_Click();  // "Basi"
    void Command3_Click();  // "Idrolisi"
    void Command4_Click();  // "Tamponi"
    void Command6_Click();  // "Curve di titolazione"
    void Command5_Click();  // "Exit"
    void Command7_Click();  // "?"

    // The way back of every calculation screen: hide it and show this screen in its
    // start state (warning shown, credit and description hidden).
    void returnFrom(tk::Form& screen);
};

}  // namespace protonia
