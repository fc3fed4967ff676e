// The inorganic chemistry area menu: four topic programs that take over from the menu,
// and an example of the molecule viewer.
#pragma once

#include "Toolkit.h"

namespace avviainor {

class Form1 : public tk::Form {
public:
    explicit Form1(tk::App& app);

    tk::Image Image1{this, "Image1"};
    tk::Label Label1{this, "Label1"};
    tk::Line Line1{this, "Line1"};
    tk::Line Line2{this, "Line2"};
    tk::Line Line3{this, "Line3"};
    tk::Label Label5{this, "Label5"};
    tk::Label Label3{this, "Label3"};  // the subscript "12" of the B in Label5
    tk::Label Label2{this, "Label2"};
    tk::CommandButton Command4{this, "Command4"};
    tk::CommandButton Command1{this, "Command1"};
    tk::CommandButton Command5{this, "Command5"};
    tk::CommandButton Command2{this, "Command2"};
    tk::CommandButton Command3{this, "Command3"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Label5_Click();
};

}  // namespace avviainor
