// The bases screen: [H3O+] and pH of sodium hydroxide, potassium hydroxide or ammonia at a
// typed concentration, the base's equilibrium picture, its pH curve and a circle.
#pragma once

#include "Results.h"
#include "Toolkit.h"

namespace protonia {

class Form4 : public tk::Form {
public:
    explicit Form4(tk::App& app);

    tk::Label Label1{this, "Label1"};
    tk::ComboBox Combo1{this, "Combo1"};
    tk::Label Label5{this, "Label5"};
    tk::TextBox Text1{this, "Text1"};
    tk::CommandButton Command1{this, "Command1"};
    tk::Image Image3{this, "Image3"};
    tk::Label Label3{this, "Label3"};
    tk::Label Label28{this, "Label28"};
    tk::Label Label4{this, "Label4"};
    tk::Image Image1{this, "Image1"};
    tk::CommandButton Command3{this, "Command3"};
    tk::CommandButton Command2{this, "Command2"};

    void Combo1_Click();
    void Command1_Click();  // "Calcolo pH"
    void Command3_Click();  // "Cancella"
    void Command2_Click();  // "Ritorno al menu"

private:
    Decorations axes_{*this, 1, 6};
};

}  // namespace protonia
