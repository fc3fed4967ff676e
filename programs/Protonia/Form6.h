// The buffer screen: the pH of 25.0 ml of one of three buffers from the concentrations of its
// two components, and the buffer test: the new pH after adding 0.1 N acid or base.
#pragma once

#include <optional>

#include "Chemistry.h"
#include "Toolkit.h"

namespace protonia {

class Form6 : public tk::Form {
public:
    explicit Form6(tk::App& app);

    tk::Label Label1{this, "Label1"};
    tk::Label Label12{this, "Label12"};
    tk::OptionButton Option1{this, "Option1"};
    tk::Image Image1{this, "Image1"};
    tk::OptionButton Option2{this, "Option2"};
    tk::Image Image2{this, "Image2"};
    tk::OptionButton Option3{this, "Option3"};
    tk::Image Image3{this, "Image3"};
    tk::CommandButton Command1{this, "Command1"};
    tk::Label Label2{this, "Label2"};
    tk::TextBox Text1{this, "Text1"};
    tk::Label Label3{this, "Label3"};
    tk::TextBox Text2{this, "Text2"};
    tk::Label Label4{this, "Label4"};
    tk::Label Label13{this, "Label13"};
    tk::Label Label10{this, "Label10"};
    tk::Frame Frame1{this, "Frame1"};
    tk::Label Label7{this, "Label7", &Frame1};
    tk::TextBox Text4{this, "Text4", &Frame1};
    tk::Label Label5{this, "Label5", &Frame1};
    tk::Label Label11{this, "Label11", &Frame1};
    tk::OptionButton Option4{this, "Option4", &Frame1};
    tk::OptionButton Option5{this, "Option5", &Frame1};
    tk::Label Label8{this, "Label8", &Frame1};
    tk::Label Label14{this, "Label14", &Frame1};
    tk::Label Label6{this, "Label6", &Frame1};
    tk::Label Label9{this, "Label9", &Frame1};
    tk::Label Label15{this, "Label15", &Frame1};
    tk::CommandButton Command3{this, "Command3", &Frame1};
    tk::CommandButton Command2{this, "Command2"};

    void Option1_Click();
    void Option2_Click();
    void Option3_Click();
    void Option4_Click();
    void Option5_Click();
    void Text1_Click();
    void Text2_Click();
    void Command1_Click();  // "Calcolo pH"
    void Command3_Click();  // "Calcolo nuovo pH"
    void Command2_Click();  // "Ritorno al menu"

    // Empties the buffer's pH; the buffer test then counts it as 0.
    void emptyPh();

private:
    void chooseSolution(const char* first, const char* second);
    std::optional<Buffer> chosenBuffer() const;

    std::optional<Buffer> buffer_;  // the buffer of the last "Calcolo pH"
    double shownPh_ = 0;            // its pH as shown, to two decimals
};

}  // namespace protonia
