// The start screen: its buttons open the calculation screens, "?" shows the credit and the
// description, and every way back (return button or close box) restores its start state.
#include "ScreenTesting.h"

namespace protonia::testing {
namespace {

struct Route {
    const char* button;
    const char* screen;
    std::function<tk::Form&(Program&)> open;
    std::function<void(Program&)> back;  // the screen's return button
};

void PrintTo(const Route& r, std::ostream* os) { *os << r.button << " -> " << r.screen; }

const Route kRoutes[] = {
    {"Command1", "Form2", [](Program& p) -> tk::Form& { return p.acids(); },
     [](Program& p) { click(p.h.form<Form2>().Command2); }},
    {"Command2", "Form4", [](Program& p) -> tk::Form& { return p.bases(); },
     [](Program& p) { click(p.h.form<Form4>().Command2); }},
    {"Command3", "Form5", [](Program& p) -> tk::Form& { return p.salts(); },
     [](Program& p) { click(p.h.form<Form5>().Command2); }},
    {"Command4", "Form6", [](Program& p) -> tk::Form& { return p.buffers(); },
     [](Program& p) { click(p.h.form<Form6>().Command2); }},
    {"Command6", "Form7", [](Program& p) -> tk::Form& { return p.titration(); },
     [](Program& p) { click(p.h.form<Form7>().Command1); }},
};

void expectStartState(Program& p) {
    EXPECT_EQ(tk::testing::shownForms(p.h.app), std::vector<std::string>{"Form1"});
    EXPECT_TRUE(p.start().Label2.visible()) << "the warning";
    EXPECT_FALSE(p.start().Label3.visible()) << "the credit";
    EXPECT_FALSE(p.start().Label4.visible()) << "the description";
}

TEST(ProtoniaStartScreen, HelpShowsCreditAndDescriptionAndHidesTheWarning) {
    Program p;
    expectStartState(p);
    click(p.start().Command7);
    click(p.start().Command7);
    EXPECT_FALSE(p.start().Label2.visible());
    EXPECT_TRUE(p.start().Label3.visible());
    EXPECT_TRUE(p.start().Label4.visible());
}

TEST(ProtoniaStartScreen, EveryScreenGoesBackToTheStartState) {
    for (const Route& r : kRoutes) {
        SCOPED_TRACE(::testing::PrintToString(r));
        for (bool byCloseBox : {false, true}) {
            Program p;
            click(p.start().Command7);
            tk::Form& screen = r.open(p);
            EXPECT_EQ(tk::testing::shownForms(p.h.app), std::vector<std::string>{r.screen});
            if (byCloseBox)
                closeBox(screen);
            else
                r.back(p);
            expectStartState(p);
            EXPECT_FALSE(p.h.host.ended);
        }
    }
}

TEST(ProtoniaStartScreen, ExitAndCloseBoxEndTheProgram) {
    {
        Program p;
        click(p.start().Command5);
        EXPECT_TRUE(p.h.host.ended);
    }
    {
        Program p;
        closeBox(p.start());
        EXPECT_TRUE(p.h.host.ended);
    }
}

TEST(ProtoniaStartScreen, PictureStoreIsNeverShown) {
    Program p;
    for (const Route& r : kRoutes) {
        r.open(p);
        r.back(p);
    }
    p.acids();
    click(p.h.form<Form2>().Option1);
    EXPECT_TRUE(p.h.app.hasForm<Form3>());
    EXPECT_FALSE(p.h.form<Form3>().visible());
    EXPECT_EQ(p.h.form<Form3>().Image20.picture(), "") << "the entry that empties an image";
}

}  // namespace
}  // namespace protonia::testing
