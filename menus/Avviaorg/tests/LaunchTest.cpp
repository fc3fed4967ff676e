/*
 * Runs both rows of the button table through two tests, with the last argument of expectLaunch
 * false and then true, and holds the close box to the Exit row.
 */
#include "../../testing/MenuTests.h"
#include "Form1.h"

#include <string>

namespace {

using menutest::Launch;
using menutest::LaunchCase;

// Stacked matches the call to shell, BackToMainMenu the call to endStarting; changing a click
// method means changing its row.
const LaunchCase kButtons[] = {
    {"Command1", "Gruppi funzionali", "Dedediru", false, Launch::Stacked},
    {"Command2", "Exit", "Vuderaz", false, Launch::BackToMainMenu},
};

class AvviaorgButtons : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(AvviaorgButtons, StartsItsCommandLineWithItsLaunchModel) {
    menutest::expectLaunch<avviaorg::Form1>("Avviaorg", GetParam(), false);
}

TEST_P(AvviaorgButtons, AFailedStartLeavesTheMenuOpenUnlessItWasLeavingAnyway) {
    menutest::expectLaunch<avviaorg::Form1>("Avviaorg", GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(StartScreen, AvviaorgButtons, ::testing::ValuesIn(kButtons), menutest::caseName);

TEST(AvviaorgCloseBox, DoesWhatExitDoes) {
    const LaunchCase* exit = nullptr;
    for (const LaunchCase& c : kButtons)
        if (std::string(c.control) == "Command2") exit = &c;
    ASSERT_NE(exit, nullptr);
    menutest::expectLaunch<avviaorg::Form1>("Avviaorg", *exit, false, menutest::Via::CloseBox);
}

}  // namespace
