// The acids screen: [H3O+] and pH of one of ten acids at a typed concentration, the acid's
// equilibrium picture, its pH curve from 0 to 1 mol/L and a circle at the typed concentration.
#pragma once

#include "Results.h"
#include "Toolkit.h"

namespace protonia {

class Form2 : public tk::Form {
public:
    explicit Form2(tk::App& app);

    tk::Label Label1{this, "Label1"};
    tk::OptionButton Option1{this, "Option1"};
    tk::OptionButton Option2{this, "Option2"};
    tk::OptionButton Option3{this, "Option3"};
    tk::Label Label2{this, "Label2"};
    tk::ComboBox Combo1{this, "Combo1"};  // monoprotic
    tk::ComboBox Combo2{this, "Combo2"};  // diprotic
    tk::ComboBox Combo3{this, "Combo3"};  // triprotic
    tk::CommandButton Command2{this, "Command2"};
    tk::Label Label3{this, "Label3"};
    tk::Label Label4{this, "Label4"};
    tk::Label Label5{this, "Label5"};
    tk::TextBox Text1{this, "Text1"};
    tk::CommandButton Command1{this, "Command1"};
    tk::Image Image3{this, "Image3"};
    tk::Label Label26{this, "Label26"};
    tk::Label Label28{this, "Label28"};
    tk::Label Label27{this, "Label27"};
    tk::Image Image1{this, "Image1"};
    tk::Image Image2{this, "Image2"};
    tk::CommandButton Command3{this, "Command3"};

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Combo1_Click();
    void Combo2_Click();
    void Combo3_Click();
    void Command1_Click();  // "Calcolo pH"
    void Command3_Click();  // "Cancella"
    void Command2_Click();  // "Ritorno al menu"

private:
    void chooseType(tk::ComboBox& list);
    Decorations axes_{*this, 1, 6};
};

}  // namespace protonia
