// The organic chemistry area menu: one topic program, started beside the menu.
#pragma once

#include "Toolkit.h"

namespace avviaorg {

class Form1 : public tk::Form {
public:
    explicit Form1(tk::App& app);

    tk::Image Image1{this, "Image1"};
    tk::Shape Shape1{this, "Shape1"};
    tk::Label Label1{this, "Label1"};
    tk::Label Label2{this, "Label2"};
    tk::CommandButton Command1{this, "Command1"};
    tk::CommandButton Command2{this, "Command2"};

    void Command1_Click();
    void Command2_Click();
};

}  // namespace avviaorg
