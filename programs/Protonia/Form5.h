// The salt hydrolysis screen: [H3O+] and pH of a solution of potassium cyanide, sodium
// acetate, ammonium chloride or sodium sulfate, the hydrolysis picture, the pH curve and a circle.
#pragma once

#include "Results.h"
#include "Toolkit.h"

namespace protonia {

class Form5 : public tk::Form {
public:
    explicit Form5(tk::App& app);

    tk::Label Label1{this, "Label1"};
    tk::ComboBox Combo1{this, "Combo1"};
    tk::Label Label5{this, "Label5"};
    tk::TextBox Text1{this, "Text1"};
    tk::Image Image3{this, "Image3"};
    tk::Label Label4{this, "Label4"};
    tk::Label Label28{this, "Label28"};
    tk::Label Label8{this, "Label8"};
    tk::Image Image1{this, "Image1"};
    tk::CommandButton Command1{this, "Command1"};
    tk::CommandButton Command3{this, "Command3"};
    tk::CommandButton Command2{this, "Command2"};
    tk::Line Line1{this, "Line1"};
    tk::Label Label6{this, "Label6"};
    tk::Line Line2{this, "Line2"};
    tk::Label Label16{this, "Label16"};

    void Combo1_Click();
    void Command1_Click();  // "Calcolo pH"
    void Command3_Click();  // "Cancella"
    void Command2_Click();  // "Ritorno al menu"

private:
    Decorations axes_{*this, 3, 29};
};

}  // namespace protonia
