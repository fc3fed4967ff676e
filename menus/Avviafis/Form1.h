// The physical chemistry area menu: five topic programs that take over from the menu.
#pragma once

#include "Toolkit.h"

namespace avviafis {

class Form1 : public tk::Form {
public:
    explicit Form1(tk::App& app);

    tk::Image Image1{this, "Image1"};
    tk::Label Label1{this, "Label1"};
    tk::Label Label2{this, "Label2"};
    tk::CommandButton Command1{this, "Command1"};
    tk::CommandButton Command5{this, "Command5"};
    tk::CommandButton Command2{this, "Command2"};
    tk::CommandButton Command4{this, "Command4"};
    tk::CommandButton Command6{this, "Command6"};
    tk::CommandButton Command3{this, "Command3"};

    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
};

}  // namespace avviafis
