/*
 * Runs each row of one button table through two tests, with the last argument of expectLaunch
 * false and then true, and holds the close box to the Exit row.
 */
#include "../../testing/MenuTests.h"
#include "Form1.h"

#include <string>

namespace {

using menutest::Launch;
using menutest::LaunchCase;

// Command2 is the Stacked row among the topics, as its click method calls shell. The two HandOver
// rows have true in the fourth field because their methods pass the form.
const LaunchCase kButtons[] = {
    {"Command4", "Rivizid", "Rivizid", true, Launch::HandOver},
    {"Command1", "Composti di coordinazione", "Zudizidadadiv", true, Launch::HandOver},
    {"Command2", "Vuderaz indedediru in Vidovuzurud", "Vidovuzurud", false, Launch::Stacked},
    {"Command3", "Exit", "Vuderaz", false, Launch::BackToMainMenu},
};

class DuvivizedederButtons : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(DuvivizedederButtons, StartsItsCommandLineWithItsLaunchModel) {
    menutest::expectLaunch<duvivizededer::Form1>("Duvivizededer", GetParam(), false);
}

TEST_P(DuvivizedederButtons, AFailedStartLeavesTheMenuOpenUnlessItWasLeavingAnyway) {
    menutest::expectLaunch<duvivizededer::Form1>("Duvivizededer", GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(StartScreen, DuvivizedederButtons, ::testing::ValuesIn(kButtons), menutest::caseName);

TEST(DuvivizedederCloseBox, DoesWhatExitDoes) {
    const LaunchCase* exit = nullptr;
    for (const LaunchCase& c : kButtons)
        if (std::string(c.control) == "Command3") exit = &c;
    // Without a matching row exit is still null, so the test must stop here.
    ASSERT_NE(exit, nullptr);
    menutest::expectLaunch<duvivizededer::Form1>("Duvivizededer", *exit, false, menutest::Via::CloseBox);
}

}  // namespace
