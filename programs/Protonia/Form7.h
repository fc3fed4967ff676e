// The titration screen: the curve of one of three titrations of 25 ml of 0.1 N base with
// 0.1 N acid, the start, equivalence and end beakers in the chosen indicator's colours with
// their pH, and the judgement of the indicator.
#pragma once

#include <array>
#include <optional>

#include "Chemistry.h"
#include "Results.h"
#include "Toolkit.h"

namespace protonia {

class Form7 : public tk::Form {
public:
    explicit Form7(tk::App& app);

    tk::Label Label30{this, "Label30"};
    tk::OptionButton Option1{this, "Option1"};
    tk::Image Image4{this, "Image4"};
    tk::OptionButton Option2{this, "Option2"};
    tk::Image Image5{this, "Image5"};
    tk::OptionButton Option3{this, "Option3"};
    tk::Image Image6{this, "Image6"};
    tk::Frame Frame1{this, "Frame1"};
    tk::OptionButton Option4{this, "Option4", &Frame1};
    tk::OptionButton Option5{this, "Option5", &Frame1};
    tk::OptionButton Option6{this, "Option6", &Frame1};
    tk::OptionButton Option7{this, "Option7", &Frame1};
    tk::OptionButton Option8{this, "Option8", &Frame1};
    tk::OptionButton Option9{this, "Option9", &Frame1};
    tk::CommandButton Command2{this, "Command2"};
    tk::CommandButton Command3{this, "Command3"};
    tk::CommandButton Command1{this, "Command1"};
    tk::Label Label5{this, "Label5"};
    // The plot's axes.
    tk::Line Line1{this, "Line1"};
    tk::Label Label6{this, "Label6"};
    tk::Line Line2{this, "Line2"};
    tk::Line Line43{this, "Line43"};
    tk::Label Label16{this, "Label16"};
    // The stage column: start, equivalence, end.
    tk::Label Label28{this, "Label28"};
    tk::Image Image1{this, "Image1"};
    tk::Label Label1{this, "Label1"};
    tk::Label Label31{this, "Label31"};
    tk::Label Label27{this, "Label27"};
    tk::Image Image2{this, "Image2"};
    tk::Label Label3{this, "Label3"};
    tk::Label Label32{this, "Label32"};
    tk::Label Label29{this, "Label29"};
    tk::Image Image3{this, "Image3"};
    tk::Label Label4{this, "Label4"};
    tk::Label Label33{this, "Label33"};

    void Command2_Click();  // "Titola"
    void Command3_Click();  // "Cancella"
    void Command1_Click();  // "Ritorno al menu"

    // The nine option buttons: the three solutions and the six indicators.
    std::array<tk::OptionButton*, 9> solutionsAndIndicators();
    // The volume labels and the stage labels of the three stages.
    void setStageLabelsVisible(bool visible);

private:
    std::optional<TitrationSolution> chosenSolution() const;
    std::optional<Indicator> chosenIndicator() const;
    void drawBeakers(const Titration& titration, Indicator indicator);

    Decorations axes_{*this, 3, 34};
};

}  // namespace protonia
