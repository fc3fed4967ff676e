// The acids screen: result labels for every acid, refused concentrations, the curve and the
// circle, and the entry state that the start screen sets.
#include <cmath>

#include "ScreenTesting.h"

namespace protonia::testing {
namespace {

struct AcidCase {
    int kind;              // 1 monoprotic, 2 diprotic, 3 triprotic
    const char* acid;
    const char* typed;
    const char* hydrogenIon;  // written with a point
    const char* pH;
    bool asTyped = false;     // the label shows the field's text, whatever the separator
};

void PrintTo(const AcidCase& c, std::ostream* os) { *os << c.acid << " \"" << c.typed << "\""; }

tk::ComboBox& listOfKind(Form2& s, int kind) { return kind == 1 ? s.Combo1 : kind == 2 ? s.Combo2 : s.Combo3; }
tk::OptionButton& optionOfKind(Form2& s, int kind) { return kind == 1 ? s.Option1 : kind == 2 ? s.Option2 : s.Option3; }

void calculate(Form2& s, int kind, const char* acid, const char* typed) {
    click(optionOfKind(s, kind));
    tk::testing::choose(listOfKind(s, kind), acid);
    type(s.Text1, typed);
    click(s.Command1);
}

const AcidCase kAcidCases[] = {
    {1, "cloridrico", "0.1", "0.1", "1.00", true},
    {1, "cloridrico", "0.0001", "1.00E-04", "4.00"},
    {1, "nitrico", "1", "1", "0.00", true},
    {1, "nitrico", "1e-8", "1.05E-07", "6.98"},
    {1, "perclorico", "0.50", "0.50", "0.30", true},
    {1, "perclorico", "0.5abc", "0.5", "0.30"},       // the number read, not the text
    {1, "cloridrico", "0.01 ", "0.01", "2.00"},       // a trailing blank is more than the number
    {1, "cianidrico", "0.1", "7.02E-06", "5.15"},
    {1, "acetico", "0.1", "1.32E-03", "2.88"},
    {1, "acetico", "1", "4.19E-03", "2.38"},
    {2, "solforico", "0.1", "0.11", "0.96"},
    {2, "solforico", "1", "1.01", "0.00"},            // pH just below zero shows no minus sign
    {2, "solforico", "1e-8", "1.10E-07", "6.96"},
    {2, "solfidrico", "0.1", "1.05E-04", "3.98"},
    {2, "carbonico", "0.1", "2.07E-04", "3.68"},
    {2, "ossalico", "0.1", "0.05", "1.28"},
    {3, "fosforico", "0.1", "0.02", "1.62"},
};

class AcidLabels : public ::testing::TestWithParam<char> {};

TEST_P(AcidLabels, ShowHydrogenIonAndPhOfEveryAcid) {
    for (const AcidCase& c : kAcidCases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        Program p(GetParam());
        Form2& s = p.acids();
        calculate(s, c.kind, c.acid, c.typed);
        EXPECT_EQ(s.Label26.caption(), c.asTyped ? std::string(c.hydrogenIon) : p.shown(c.hydrogenIon));
        EXPECT_EQ(s.Label27.caption(), p.shown(c.pH));
        EXPECT_EQ(s.Label4.caption(), c.acid);
        EXPECT_EQ(p.beeps(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Protonia, AcidLabels, kSeparators, separatorName);

TEST(ProtoniaAcidsScreen, RefusedConcentrationBeepsEmptiesTheResultsAndKeepsTheField) {
    const char* refused[] = {"1.0001", "-0.5", "2"};
    Program p;
    Form2& s = p.acids();
    calculate(s, 1, "acetico", "0.1");
    const size_t drawn = s.drawing().size();
    int beeps = 0;
    auto refuse = [&](const std::string& text) {
        SCOPED_TRACE(text);
        type(s.Text1, text);
        click(s.Command1);
        EXPECT_EQ(p.beeps(), ++beeps);
        EXPECT_EQ(s.Label26.caption(), "");
        EXPECT_EQ(s.Label27.caption(), "");
        EXPECT_EQ(s.Text1.text(), text) << "the field keeps what was typed";
        EXPECT_EQ(s.drawing().size(), drawn) << "nothing drawn, the curves stay";
    };
    for (const char* text : kUnusableTexts) refuse(text);
    for (const char* text : refused) refuse(text);
}

TEST(ProtoniaAcidsScreen, TypeWithoutAcidComputesNothing) {
    Program p;
    Form2& s = p.acids();
    click(s.Option2);
    EXPECT_TRUE(s.Combo2.visible());
    EXPECT_FALSE(s.Combo1.visible() || s.Combo3.visible());
    EXPECT_TRUE(s.Label2.visible());
    EXPECT_FALSE(s.Command3.enabled());
    click(s.Command1);
    EXPECT_TRUE(s.Command3.enabled());
    EXPECT_EQ(s.Label4.caption(), "");
    EXPECT_EQ(s.Label26.caption(), "");
    EXPECT_TRUE(s.drawing().empty());
    EXPECT_EQ(p.beeps(), 0);
}

TEST(ProtoniaAcidsScreen, ListsAcceptOnlyTheirOwnEntries) {
    Program p;
    Form2& s = p.acids();
    click(s.Option1);
    s.Combo1.userType("solforico");
    EXPECT_EQ(s.Combo1.text(), "");
    click(s.Command1);
    EXPECT_TRUE(s.drawing().empty());
}

TEST(ProtoniaAcidsScreen, OnlyTheChosenTypesListKeepsItsName) {
    Program p;
    Form2& s = p.acids();
    calculate(s, 2, "carbonico", "0.1");
    EXPECT_TRUE(s.Image2.visible());
    EXPECT_EQ(s.Image2.picture(), "Form3.Image19");
    EXPECT_EQ(s.Image1.picture(), "Form3.Image8");
    // Another type: the diprotic name is dropped at the next calculation.
    calculate(s, 1, "nitrico", "0.1");
    EXPECT_EQ(s.Combo2.text(), "");
    EXPECT_EQ(s.Label4.caption(), "nitrico");
    EXPECT_EQ(s.Image1.picture(), "Form3.Image3");
    EXPECT_FALSE(s.Image2.visible());
}

TEST(ProtoniaAcidsScreen, ChoosingTypeOrAcidEmptiesThePictures) {
    Program p;
    Form2& s = p.acids();
    calculate(s, 2, "solfidrico", "0.1");
    EXPECT_EQ(s.Image2.picture(), "Form3.Image18");
    tk::testing::choose(s.Combo2, "ossalico");
    EXPECT_EQ(s.Label4.caption(), "ossalico");
    EXPECT_EQ(s.Image1.picture(), "");
    EXPECT_EQ(s.Image2.picture(), "");
    calculate(s, 3, "fosforico", "0.1");
    EXPECT_EQ(s.Image1.picture(), "Form3.Image17");
    click(s.Option1);
    EXPECT_EQ(s.Image1.picture(), "");
    EXPECT_EQ(s.Label4.caption(), "");
}

TEST(ProtoniaAcidsScreen, CurveFromNeutralWaterAndCircleAtTheTypedConcentration) {
    Program p;
    Form2& s = p.acids();
    calculate(s, 1, "cloridrico", "0.1");
    const auto& ops = s.drawing();
    ASSERT_EQ(ops.size(), 1002u);
    EXPECT_EQ(ops.front().type, tk::DrawOp::Point);
    EXPECT_FLOAT_EQ(ops.front().x1, 3840);
    EXPECT_FLOAT_EQ(ops.front().y1, 3720);
    EXPECT_EQ(countOps(s, tk::DrawOp::Line, 12), 1000);
    const tk::DrawOp& first = ops[1];
    EXPECT_NEAR(first.x2, 3840, 0.01);
    EXPECT_NEAR(first.y2, 7080 - 480 * 6.98, 3) << "1e-8 mol/L is nearly neutral";
    const tk::DrawOp& last = ops[1000];
    EXPECT_NEAR(last.x2, 3840 + 4800 * 0.999, 0.01) << "the last point lies 999 steps after the first";
    EXPECT_NEAR(last.y2, 7080 + 480 * std::log10(0.999), 0.01);
    const tk::DrawOp& circle = ops.back();
    EXPECT_EQ(circle.type, tk::DrawOp::Circle);
    EXPECT_EQ(circle.color, tk::Color(0));
    EXPECT_FLOAT_EQ(circle.x1, 3840 + 480);
    EXPECT_FLOAT_EQ(circle.y1, 7080 - 480);
    EXPECT_FLOAT_EQ(circle.x2, 30);
}

TEST(ProtoniaAcidsScreen, SulfuricCircleLiesJustBelowTheAxis) {
    Program p;
    Form2& s = p.acids();
    calculate(s, 2, "solforico", "1");
    const tk::DrawOp& circle = s.drawing().back();
    EXPECT_FLOAT_EQ(circle.x1, 8640);
    EXPECT_GT(circle.y1, 7080);
    EXPECT_LT(circle.y1, 7090);
}

TEST(ProtoniaAcidsScreen, CurvesAddUpUntilCancella) {
    Program p;
    Form2& s = p.acids();
    calculate(s, 1, "acetico", "0.1");
    click(s.Command1);
    EXPECT_EQ(countOps(s, tk::DrawOp::Point), 2);
    EXPECT_EQ(countOps(s, tk::DrawOp::Line, 12), 2000);
    EXPECT_EQ(countOps(s, tk::DrawOp::Circle), 2);
    click(s.Command3);
    EXPECT_TRUE(s.drawing().empty());
    EXPECT_EQ(s.Label26.caption(), p.shown("1.32E-03")) << "Cancella clears the drawing only";
}

TEST(ProtoniaAcidsScreen, EntryStateWhateverWasDoneBefore) {
    Program p;
    Form2& s = p.acids();
    calculate(s, 2, "carbonico", "0.2");
    click(s.Command2);
    EXPECT_EQ(s.Label4.caption(), "") << "the return empties the acid's name";
    EXPECT_TRUE(p.start().visible());
    EXPECT_FALSE(s.visible());

    p.acids();
    EXPECT_FALSE(s.Option1.value() || s.Option2.value() || s.Option3.value());
    for (tk::ComboBox* c : {&s.Combo1, &s.Combo2, &s.Combo3}) {
        EXPECT_FALSE(c->visible());
        EXPECT_EQ(c->text(), "");
        EXPECT_EQ(c->items().size(), c == &s.Combo1 ? 5u : c == &s.Combo2 ? 4u : 1u) << "the lists stay";
    }
    EXPECT_FALSE(s.Label2.visible());
    EXPECT_EQ(s.Label26.caption(), "");
    EXPECT_EQ(s.Label27.caption(), "");
    EXPECT_EQ(s.Image1.picture(), "");
    EXPECT_EQ(s.Image2.picture(), "");
    EXPECT_FALSE(s.Command1.enabled());
    EXPECT_FALSE(s.Command3.enabled());
    EXPECT_EQ(s.Text1.text(), "0.2") << "the field keeps its text";
    EXPECT_TRUE(s.drawing().empty());
}

}  // namespace
}  // namespace protonia::testing
