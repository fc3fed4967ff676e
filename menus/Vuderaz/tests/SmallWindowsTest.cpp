// The contents and instructions windows of the main menu.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Form1.h"
#include "FormContents.h"
#include "FormReadMe.h"
#include "TestHost.h"

namespace {

using tk::testing::click;
using tk::testing::shownForms;
using Names = std::vector<std::string>;

class SmallWindows : public ::testing::Test {
protected:
    tk::testing::Harness<vuderaz::Form1> h{"Vuderaz"};
    vuderaz::Form1& menu = h.start();

    // Where the user may have dragged the windows meanwhile.
    void dragAway() {
        if (h.app.hasForm<vuderaz::FormContents>()) h.form<vuderaz::FormContents>().move(5000, 3000);
        if (h.app.hasForm<vuderaz::FormReadMe>()) h.form<vuderaz::FormReadMe>().move(300, 6000);
    }
    static void expectAtHome(const tk::Form& f, double width, double height) {
        EXPECT_EQ(f.left(), 2000) << f.name();
        EXPECT_EQ(f.top(), 800) << f.name();
        EXPECT_EQ(f.width(), width) << f.name();
        EXPECT_EQ(f.height(), height) << f.name();
    }
};

TEST_F(SmallWindows, EachHidesTheOtherAndComesBackAt2000And800) {
    struct Step {
        tk::Control* control;
        bool contents;  // true: the contents window is the one shown; false: the instructions
    };
    const Step steps[] = {{&menu.Command5, true}, {&menu.Label3, false}, {&menu.Label3, false},
                          {&menu.Command5, true}, {&menu.Command5, true}, {&menu.Label3, false}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.control->name());
        dragAway();
        click(*s.control);
        EXPECT_FALSE(h.app.ended());
        if (s.contents) {
            EXPECT_EQ(shownForms(h.app), (Names{"Form1", "FormContents"}));
            expectAtHome(h.form<vuderaz::FormContents>(), 7710, 4920);
        } else {
            EXPECT_EQ(shownForms(h.app), (Names{"Form1", "FormReadMe"}));
            expectAtHome(h.form<vuderaz::FormReadMe>(), 7905, 5730);
        }
    }
    EXPECT_TRUE(h.host.started.empty());
}

TEST_F(SmallWindows, HidingTheOtherWindowBeforeItWasEverShownCreatesItHidden) {
    click(menu.Command5);
    ASSERT_TRUE(h.app.hasForm<vuderaz::FormReadMe>());
    EXPECT_FALSE(h.form<vuderaz::FormReadMe>().visible());
}

TEST_F(SmallWindows, AWindowClosedByItsCloseBoxComesBackFreshOnTheNextClick) {
    click(menu.Command5);
    tk::testing::closeBox(h.form<vuderaz::FormContents>());
    EXPECT_FALSE(h.app.hasForm<vuderaz::FormContents>());
    EXPECT_EQ(shownForms(h.app), (Names{"Form1"}));
    EXPECT_FALSE(h.app.ended());

    click(menu.Label3);
    tk::testing::closeBox(h.form<vuderaz::FormReadMe>());
    click(menu.Command5);
    EXPECT_EQ(shownForms(h.app), (Names{"Form1", "FormContents"}));
    expectAtHome(h.form<vuderaz::FormContents>(), 7710, 4920);
    click(menu.Label3);
    EXPECT_EQ(shownForms(h.app), (Names{"Form1", "FormReadMe"}));
    expectAtHome(h.form<vuderaz::FormReadMe>(), 7905, 5730);
}

TEST_F(SmallWindows, AHandOverEndsTheMenuWhileAWindowIsOpen) {
    struct Case {
        tk::CommandButton vuderaz::Form1::*button;
        const char* child;
    };
    const Case cases[] = {{&vuderaz::Form1::Command2, "Avviainor"},
                          {&vuderaz::Form1::Command4, "Avviafis"},
                          {&vuderaz::Form1::Command6, "Avviaorg"}};
    for (const Case& c : cases)
        for (bool contents : {true, false}) {
            SCOPED_TRACE(std::string(c.child) + (contents ? " over the contents" : " over the instructions"));
            tk::testing::Harness<vuderaz::Form1> run("Vuderaz");
            click(contents ? static_cast<tk::Control&>(run.start().Command5) : run.start().Label3);
            click(run.start().*c.button);
            EXPECT_TRUE(run.app.ended());
            ASSERT_EQ(run.host.started.size(), 1u);
            EXPECT_EQ(run.host.started[0].program, run.host.folder + "/" + c.child);
        }
}

}  // namespace
