// The molecule-viewer example of the inorganic chemistry menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "Form1.h"
#include "TestHost.h"

namespace {

using tk::testing::click;

class ViewerExample : public ::testing::Test {
protected:
    // Runs before each test body, so variables set on the machine are gone before the first click.
    void SetUp() override {
        // The viewer as the suite ships it, in the programs' folder.
        unsetenv("VUDERAZ_VIEWER");
        unsetenv("VUDERAZ_MOLECULES");
    }
    // Must stay above menu: members are initialized in declaration order, and menu is bound to
    // what h.start() returns.
    tk::testing::Harness<avviainor::Form1> h{"Avviainor"};
    avviainor::Form1& menu = h.start();
};

TEST_F(ViewerExample, EachClickStartsTheViewerOnTheBoronScriptAndLeavesTheHintShown) {
    EXPECT_FALSE(menu.Label2.visible());
    // The second round shows that another click starts another process and does not hide the hint
    // again.
    for (size_t clicks = 1; clicks <= 2; ++clicks) {
        click(menu.Label5);
        // An ASSERT, because back() below needs at least one entry.
        ASSERT_EQ(h.host.started.size(), clicks);
        const tk::testing::StartedProcess& s = h.host.started.back();
        EXPECT_EQ(s.program, "rasmol");
        EXPECT_EQ(s.args, (std::vector<std::string>{"-script", "boro.spt"}));
        EXPECT_EQ(s.workingDir, h.host.folder);
        EXPECT_TRUE(menu.Label2.showing());
        EXPECT_TRUE(menu.visible());
        EXPECT_FALSE(h.app.ended());
    }
}

TEST_F(ViewerExample, AViewerThatCannotStartLeavesTheMenuAsItIs) {
    h.host.failStarts = true;
    click(menu.Label5);
    EXPECT_FALSE(h.app.ended());
    EXPECT_TRUE(menu.visible());
    // The menu is still usable: a topic button still hands over.
    h.host.failStarts = false;
    // Starts work again by now, so the hand-over goes through and ends the app.
    click(menu.Command4);
    EXPECT_TRUE(h.app.ended());
}

TEST_F(ViewerExample, TheSubscriptSitsInTheGapOfTheLabelAndInFrontOfIt) {
    const auto& controls = menu.controls();
    // Gives the position of a control in the form's list, found by address.
    auto index = [&](const tk::Control& c) { return std::find(controls.begin(), controls.end(), &c) - controls.begin(); };
    // A higher index is taken as further in front.
    EXPECT_GT(index(menu.Label3), index(menu.Label5));
    EXPECT_GE(menu.Label3.left(), menu.Label5.left());
    EXPECT_GE(menu.Label3.top(), menu.Label5.top());
    EXPECT_LE(menu.Label3.left() + menu.Label3.width(), menu.Label5.left() + menu.Label5.width());
    // Both sides come to 4215, so the bottom edges meet exactly; lowering Label3 by any amount
    // breaks this check.
    EXPECT_LE(menu.Label3.top() + menu.Label3.height(), menu.Label5.top() + menu.Label5.height());
}

}  // namespace
