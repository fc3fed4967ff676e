// The bases and salt hydrolysis screens: result labels, refused concentrations (which empty
// the field), the curves and circles, and what each keeps when the user comes back.
#include <cmath>

#include "ScreenTesting.h"

namespace protonia::testing {
namespace {

struct LabelCase {
    const char* name;
    const char* typed;
    const char* hydrogenIon;  // written with a point
    const char* pH;
};

void PrintTo(const LabelCase& c, std::ostream* os) { *os << c.name << " \"" << c.typed << "\""; }

const LabelCase kBaseCases[] = {
    {"idrossido di sodio", "0.1", "1.00E-13", "13.00"},
    {"idrossido di sodio", "1", "1.00E-14", "14.00"},  // no digits lost to cancellation
    {"idrossido di potassio", "1e-8", "9.51E-08", "7.02"},
    {"idrossido di potassio", "0.5abc", "2.00E-14", "13.70"},
    {"ammoniaca", "0.1", "7.59E-12", "11.12"},
    {"ammoniaca", "1", "2.39E-12", "11.62"},
};

const LabelCase kSaltCases[] = {
    {"cianuro di potassio", "0.1", "7.07E-12", "11.15"},
    {"cianuro di potassio", "0.001", "7.54E-11", "10.12"},
    {"acetato di sodio", "0.1", "1.33E-09", "8.88"},
    {"solfato di sodio", "0.1", "3.02E-08", "7.52"},
    {"cloruro di ammonio", "0.1", "7.54E-06", "5.12"},
    {"cloruro di ammonio", "1", "2.38E-05", "4.62"},
};

class BaseAndSaltLabels : public ::testing::TestWithParam<char> {};

TEST_P(BaseAndSaltLabels, ShowHydrogenIonAndPh) {
    for (const LabelCase& c : kBaseCases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        Program p(GetParam());
        Form4& s = p.bases();
        tk::testing::choose(s.Combo1, c.name);
        type(s.Text1, c.typed);
        click(s.Command1);
        EXPECT_EQ(s.Label3.caption(), p.shown(c.hydrogenIon));
        EXPECT_EQ(s.Label4.caption(), p.shown(c.pH));
    }
    for (const LabelCase& c : kSaltCases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        Program p(GetParam());
        Form5& s = p.salts();
        tk::testing::choose(s.Combo1, c.name);
        type(s.Text1, c.typed);
        click(s.Command1);
        EXPECT_EQ(s.Label4.caption(), p.shown(c.hydrogenIon));
        EXPECT_EQ(s.Label8.caption(), p.shown(c.pH));
    }
}

INSTANTIATE_TEST_SUITE_P(Protonia, BaseAndSaltLabels, kSeparators, separatorName);

// Both screens refuse a concentration before they look at the list, empty the field and
// both results, and draw nothing.
template <class Screen>
void expectRefusals(Program& p, Screen& s, tk::TextBox& field, tk::Label& hydrogenIon, tk::Label& pH) {
    const char* refused[] = {"1.0001", "-0.1", "2"};
    type(field, "0.1");
    click(s.Command1);
    ASSERT_FALSE(pH.caption().empty());
    const size_t drawn = s.drawing().size();
    int beeps = p.beeps();
    auto refuse = [&](const std::string& text) {
        SCOPED_TRACE(text);
        type(field, text);
        click(s.Command1);
        EXPECT_EQ(p.beeps(), ++beeps);
        EXPECT_EQ(field.text(), "");
        EXPECT_EQ(hydrogenIon.caption(), "");
        EXPECT_EQ(pH.caption(), "");
        EXPECT_EQ(s.drawing().size(), drawn);
    };
    for (const char* text : kUnusableTexts) refuse(text);
    for (const char* text : refused) refuse(text);
    // One is accepted.
    type(field, "1");
    click(s.Command1);
    EXPECT_EQ(p.beeps(), beeps);
    EXPECT_FALSE(pH.caption().empty());
}

TEST(ProtoniaBasesScreen, RefusedConcentrations) {
    Program p;
    Form4& s = p.bases();
    tk::testing::choose(s.Combo1, "ammoniaca");
    expectRefusals(p, s, s.Text1, s.Label3, s.Label4);
}

TEST(ProtoniaSaltsScreen, RefusedConcentrations) {
    Program p;
    Form5& s = p.salts();
    tk::testing::choose(s.Combo1, "acetato di sodio");
    expectRefusals(p, s, s.Text1, s.Label4, s.Label8);
}

TEST(ProtoniaBasesScreen, NoBaseOrAnUnknownNameDoesNothingAfterTheRangeCheck) {
    Program p;
    Form4& s = p.bases();
    click(s.Command1);
    s.Combo1.userType("soda");
    click(s.Command1);
    EXPECT_TRUE(s.drawing().empty());
    EXPECT_EQ(s.Label4.caption(), "");
    EXPECT_EQ(p.beeps(), 0);
    type(s.Text1, "abc");
    click(s.Command1);
    EXPECT_EQ(p.beeps(), 1) << "the range check comes first";
}

TEST(ProtoniaSaltsScreen, ATypedNameCountsOnlyWhenItIsOneOfTheList) {
    Program p;
    Form5& s = p.salts();
    s.Combo1.userType("acetato");
    click(s.Command1);
    EXPECT_TRUE(s.drawing().empty());
    EXPECT_EQ(s.Label8.caption(), "");
    s.Combo1.userType("acetato di sodio");
    click(s.Command1);
    EXPECT_EQ(s.Label8.caption(), "8.88");
    EXPECT_EQ(s.Image1.picture(), "Form3.Image13");
}

struct CurveCase {
    const char* name;
    tk::Color colour;
    double startX, startY;
    double lastX;  // at 0.999 mol/L
};

TEST(ProtoniaBasesScreen, CurvesAndCircles) {
    const CurveCase cases[] = {{"idrossido di sodio", 9, 3240, 6840, 3240 + 4800 * 0.999},
                               {"ammoniaca", 12, 3240, 6840, 3240 + 4800 * 0.999}};
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        Program p;
        Form4& s = p.bases();
        tk::testing::choose(s.Combo1, c.name);
        click(s.Command1);  // the design's 0.1 mol/L
        const auto& ops = s.drawing();
        ASSERT_EQ(ops.size(), 1002u);
        EXPECT_EQ(ops.front().type, tk::DrawOp::Point);
        EXPECT_FLOAT_EQ(ops.front().x1, c.startX);
        EXPECT_FLOAT_EQ(ops.front().y1, c.startY);
        EXPECT_EQ(countOps(s, tk::DrawOp::Line, c.colour), 1000);
        EXPECT_NEAR(ops[1000].x2, c.lastX, 0.01);
        EXPECT_EQ(ops.back().type, tk::DrawOp::Circle);
        EXPECT_FLOAT_EQ(ops.back().x1, 3240 + 480);
    }
    Program p;
    Form4& s = p.bases();
    tk::testing::choose(s.Combo1, "idrossido di sodio");
    click(s.Command1);
    EXPECT_FLOAT_EQ(s.drawing().back().y1, 6840 - 480 * 6) << "pH 13 at 0.1 mol/L";
    EXPECT_NEAR(s.drawing()[1000].y2, 6840 - 480 * (7 + std::log10(0.999)), 0.01) << "pH 14 at 0.999 mol/L";
}

TEST(ProtoniaSaltsScreen, CurvesAndCircles) {
    Program p;
    Form5& s = p.salts();
    tk::testing::choose(s.Combo1, "cloruro di ammonio");
    click(s.Command1);  // the design's 0.1 mol/L
    tk::testing::choose(s.Combo1, "cianuro di potassio");
    type(s.Text1, "1");
    click(s.Command1);
    EXPECT_EQ(countOps(s, tk::DrawOp::Point), 2);
    EXPECT_EQ(countOps(s, tk::DrawOp::Line, 12), 1000) << "ammonium chloride in light red";
    EXPECT_EQ(countOps(s, tk::DrawOp::Line, 9), 1000) << "cyanide in light blue";
    const auto& ops = s.drawing();
    EXPECT_FLOAT_EQ(ops.front().x1, 3600);
    EXPECT_FLOAT_EQ(ops.front().y1, 4800);
    EXPECT_NEAR(ops[1].y2, 4800, 1) << "the curve starts at pH 7 for vanishing concentration";
    const tk::DrawOp& circle = ops.back();
    EXPECT_EQ(circle.type, tk::DrawOp::Circle);
    EXPECT_FLOAT_EQ(circle.x1, 3600 + 4800);
    EXPECT_GT(circle.y1, 6480 - 240 * 11.7);
    EXPECT_LT(circle.y1, 6480 - 240 * 11.6);
    click(s.Command3);
    EXPECT_TRUE(s.drawing().empty());
    EXPECT_EQ(s.Image1.picture(), "Form3.Image14") << "Cancella keeps picture and results";
    EXPECT_FALSE(s.Label8.caption().empty());
}

TEST(ProtoniaBasesScreen, ChoosingAnotherBaseEmptiesPictureAndResultsButKeepsTheCurves) {
    Program p;
    Form4& s = p.bases();
    tk::testing::choose(s.Combo1, "ammoniaca");
    click(s.Command1);
    EXPECT_EQ(s.Image1.picture(), "Form3.Image10");
    tk::testing::choose(s.Combo1, "idrossido di potassio");
    EXPECT_EQ(s.Image1.picture(), "");
    EXPECT_EQ(s.Label3.caption(), "");
    EXPECT_EQ(s.Label4.caption(), "");
    EXPECT_EQ(countOps(s, tk::DrawOp::Line, 12), 1000);
}

TEST(ProtoniaBasesScreen, ComesBackAsItWasLeftWithoutItsDrawing) {
    Program p;
    Form4& s = p.bases();
    tk::testing::choose(s.Combo1, "idrossido di potassio");
    type(s.Text1, "0.01");
    click(s.Command1);
    click(s.Command2);
    p.bases();
    EXPECT_EQ(s.Combo1.text(), "idrossido di potassio");
    EXPECT_EQ(s.Text1.text(), "0.01");
    EXPECT_EQ(s.Label4.caption(), "12.00");
    EXPECT_EQ(s.Image1.picture(), "Form3.Image12");
    EXPECT_TRUE(s.drawing().empty());
}

TEST(ProtoniaSaltsScreen, EntryStateSetByTheStartScreen) {
    Program p;
    Form5& s = p.salts();
    tk::testing::choose(s.Combo1, "solfato di sodio");
    type(s.Text1, "0.7");
    click(s.Command1);
    click(s.Command2);
    p.salts();
    EXPECT_EQ(s.Combo1.text(), "");
    EXPECT_EQ(s.Text1.text(), "0.10");
    EXPECT_EQ(s.Label4.caption(), "");
    EXPECT_EQ(s.Label8.caption(), "");
    EXPECT_EQ(s.Image1.picture(), "Form3.Image15") << "the picture stays until a salt is picked";
}

}  // namespace
}  // namespace protonia::testing
