// The buffer screen: the pH of each buffer, the buffer test against the pH shown, and the
// refusals of both concentration fields and of the volume.
#include "ScreenTesting.h"

namespace protonia::testing {
namespace {

struct BufferCase {
    int solution;  // 1 acetic, 2 ammonia, 3 phosphate
    const char* first;
    const char* second;
    const char* pH;
    bool base;     // sodium hydroxide added, else hydrochloric acid
    const char* volume;
    const char* newPh;
    const char* change;
};

void PrintTo(const BufferCase& c, std::ostream* os) {
    *os << "solution " << c.solution << " " << c.first << "/" << c.second << (c.base ? " +NaOH " : " +HCl ")
        << c.volume;
}

tk::OptionButton& solutionOption(Form6& s, int solution) {
    return solution == 1 ? s.Option1 : solution == 2 ? s.Option2 : s.Option3;
}

const BufferCase kBufferCases[] = {
    {1, "0.5", "0.5", "4.75", false, "10", "4.68", "-0.07"},
    {1, "0.5", "0.5", "4.75", true, "10", "4.82", "0.07"},
    {2, "0.5", "0.5", "9.25", false, "10", "9.18", "-0.07"},
    {3, "0.5", "0.5", "7.21", true, "10", "7.28", "0.07"},
    {1, "1.0", "0.1", "3.76", false, "10", "3.52", "-0.24"},
    {1, "1", "1", "4.75", false, "0.1", "4.75", "0.00"},
};

class BufferLabels : public ::testing::TestWithParam<char> {};

TEST_P(BufferLabels, PhAndBufferTest) {
    for (const BufferCase& c : kBufferCases) {
        SCOPED_TRACE(::testing::PrintToString(c));
        Program p(GetParam());
        Form6& s = p.buffers();
        click(solutionOption(s, c.solution));
        type(s.Text1, c.first);
        type(s.Text2, c.second);
        click(s.Command1);
        EXPECT_EQ(s.Label13.caption(), p.shown(c.pH));
        ASSERT_TRUE(s.Frame1.visible());
        click(c.base ? s.Option5 : s.Option4);
        type(s.Text4, c.volume);
        click(s.Command3);
        EXPECT_EQ(s.Label14.caption(), p.shown(c.newPh));
        EXPECT_EQ(s.Label15.caption(), p.shown(c.change)) << "the change from the pH shown, as a number";
        EXPECT_EQ(p.beeps(), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Protonia, BufferLabels, kSeparators, separatorName);

struct ProtoniaBufferScreen : ::testing::Test {
    Program p;
    Form6& s = p.buffers();
    void calculate(const char* first, const char* second) {
        type(s.Text1, first);
        type(s.Text2, second);
        click(s.Command1);
    }
};

TEST_F(ProtoniaBufferScreen, LabelsNameTheComponentsOfTheChosenSolution) {
    EXPECT_EQ(s.Label2.caption(), "Label2");
    EXPECT_EQ(s.Label3.caption(), "Label3");
    click(s.Option2);
    EXPECT_EQ(s.Label2.caption(), "molarità soluzione ammoniaca:");
    EXPECT_EQ(s.Label3.caption(), "molarità soluzione cloruro di ammonio:");
    click(s.Option3);
    EXPECT_EQ(s.Label2.caption(), "molarità soluzione fosfato monosodico:");
    EXPECT_EQ(s.Label3.caption(), "molarità soluzione fosfato disodico:");
}

TEST_F(ProtoniaBufferScreen, ConcentrationsBetweenOneTenthAndOne) {
    click(s.Option1);
    for (const char* accepted : {"0.1", "1"}) {
        calculate(accepted, accepted);
        EXPECT_EQ(s.Label13.caption(), "4.75") << accepted;
    }
    EXPECT_EQ(p.beeps(), 0);

    struct Refusal {
        std::string first, second;
        bool firstEmptied, secondEmptied;
    };
    std::vector<Refusal> refusals = {{"0.09", "0.5", true, false}, {"0.5", "1.01", false, true},
                                     {"0.09", "1.01", true, true}};
    for (const char* text : kUnusableTexts) refusals.push_back({text, "0.5", true, false});
    int beeps = 0;
    for (const Refusal& r : refusals) {
        SCOPED_TRACE(r.first + " / " + r.second);
        calculate("0.5", "0.5");
        calculate(r.first.c_str(), r.second.c_str());
        EXPECT_EQ(p.beeps(), ++beeps);
        EXPECT_EQ(s.Text1.text(), r.firstEmptied ? "" : r.first);
        EXPECT_EQ(s.Text2.text(), r.secondEmptied ? "" : r.second);
        EXPECT_TRUE(s.Label10.visible());
        EXPECT_FALSE(s.Frame1.visible());
        EXPECT_EQ(s.Label13.caption(), "4.75") << "the pH is not touched";
    }
    calculate("0.5", "0.5");
    EXPECT_FALSE(s.Label10.visible());
}

TEST_F(ProtoniaBufferScreen, NoSolutionOnlyHidesTheHint) {
    calculate("5", "0.5");
    EXPECT_TRUE(s.Label10.visible());
    calculate("0.5", "0.5");
    EXPECT_FALSE(s.Label10.visible());
    EXPECT_EQ(s.Label13.caption(), "");
    EXPECT_FALSE(s.Frame1.visible());
}

TEST_F(ProtoniaBufferScreen, VolumeBetweenOneTenthAndTen) {
    click(s.Option1);
    calculate("0.5", "0.5");
    type(s.Text4, "10");
    click(s.Command3);
    const std::string newPh = s.Label14.caption();
    ASSERT_EQ(newPh, "4.68");
    std::vector<std::string> refused = {"0.05", "10.5"};
    refused.insert(refused.end(), std::begin(kUnusableTexts), std::end(kUnusableTexts));
    int beeps = 0;
    for (const std::string& text : refused) {
        SCOPED_TRACE(text);
        type(s.Text4, text);
        click(s.Command3);
        EXPECT_EQ(p.beeps(), ++beeps);
        EXPECT_EQ(s.Text4.text(), "");
        EXPECT_TRUE(s.Label11.visible());
        EXPECT_EQ(s.Label11.caption(), "tra 0.1 e 10 ml");
        EXPECT_EQ(s.Label14.caption(), newPh) << "the results stay as they were";
        EXPECT_EQ(s.Label15.caption(), "-0.07");
    }
    type(s.Text4, "0.1");
    click(s.Command3);
    EXPECT_FALSE(s.Label11.visible());
    EXPECT_EQ(s.Label14.caption(), "4.75");
}

// After "Calcolo pH" the fields may be edited while the test stays visible.
TEST_F(ProtoniaBufferScreen, TestRefusesConcentrationsEditedSinceTheCalculation) {
    click(s.Option1);
    calculate("0.5", "0.5");
    type(s.Text4, "10");
    click(s.Command3);
    const char* edited[] = {"0", "-1", "abc", "", "1e400", "0.05", "2"};
    int beeps = 0;
    for (tk::TextBox* field : {&s.Text1, &s.Text2}) {
        for (const char* text : edited) {
            SCOPED_TRACE(field->name() + " = \"" + text + "\"");
            type(*field, text);
            click(s.Command3);
            EXPECT_EQ(p.beeps(), ++beeps);
            EXPECT_TRUE(s.Label10.visible());
            EXPECT_EQ(s.Label14.caption(), "4.68");
            EXPECT_EQ(s.Label15.caption(), "-0.07");
        }
        type(*field, "0.5");
    }
    click(s.Command3);
    EXPECT_FALSE(s.Label10.visible());
}

TEST_F(ProtoniaBufferScreen, AnEmptiedPhCountsAsZero) {
    click(s.Option1);
    calculate("0.5", "0.5");
    click(s.Text1);
    EXPECT_EQ(s.Label13.caption(), "");
    EXPECT_TRUE(s.Frame1.visible());
    type(s.Text4, "10");
    click(s.Command3);
    EXPECT_EQ(s.Label15.caption(), "4.68");
}

TEST_F(ProtoniaBufferScreen, AnotherSolutionOrReagentEmptiesTheResults) {
    click(s.Option1);
    calculate("0.5", "0.5");
    click(s.Command3);
    click(s.Option5);
    EXPECT_EQ(s.Label14.caption(), "");
    EXPECT_EQ(s.Label15.caption(), "");
    click(s.Command3);
    click(s.Option3);
    EXPECT_EQ(s.Label13.caption(), "");
    EXPECT_EQ(s.Label14.caption(), "");
    EXPECT_FALSE(s.Frame1.visible());
}

TEST_F(ProtoniaBufferScreen, EntryStateKeepsSolutionReagentAndHint) {
    click(s.Option2);
    calculate("0.5", "5");
    calculate("0.3", "0.4");
    click(s.Option5);
    type(s.Text4, "2");
    click(s.Command3);
    calculate("0.3", "0");
    click(s.Command2);
    p.buffers();
    EXPECT_EQ(s.Text1.text(), "0.5");
    EXPECT_EQ(s.Text2.text(), "0.5");
    EXPECT_EQ(s.Text4.text(), "1.00");
    EXPECT_EQ(s.Label13.caption(), "");
    EXPECT_EQ(s.Label15.caption(), "");
    EXPECT_FALSE(s.Frame1.visible());
    EXPECT_TRUE(s.Option2.value());
    EXPECT_TRUE(s.Option5.value());
    EXPECT_TRUE(s.Label10.visible());
}

}  // namespace
}  // namespace protonia::testing
