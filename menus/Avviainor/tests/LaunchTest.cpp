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

// Command2 is the one HandOver row with false in the fourth field, since its click method passes
// no form. Label5 has no row; the ViewerExample tests click it directly.
const LaunchCase kButtons[] = {
    {"Command4", "Rivizid", "Rivizid", true, Launch::HandOver},
    {"Command1", "Composti di coordinazione", "Zudizidadadiv", true, Launch::HandOver},
    {"Command5", "Composti polinucleari di elementi tipici", "Rozezorerevi", true, Launch::HandOver},
    {"Command2", "Vuderaz indedediru in Vidovuzurud", "Vidovuzurud", false, Launch::HandOver},
    {"Command3", "Exit", "Vuderaz", false, Launch::BackToMainMenu},
};

class AvviainorButtons : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(AvviainorButtons, StartsItsCommandLineWithItsLaunchModel) {
    menutest::expectLaunch<avviainor::Form1>("Avviainor", GetParam(), false);
}

TEST_P(AvviainorButtons, AFailedStartLeavesTheMenuOpenUnlessItWasLeavingAnyway) {
    menutest::expectLaunch<avviainor::Form1>("Avviainor", GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(StartScreen, AvviainorButtons, ::testing::ValuesIn(kButtons), menutest::caseName);

TEST(AvviainorCloseBox, DoesWhatExitDoes) {
    const LaunchCase* exit = nullptr;
    for (const LaunchCase& c : kButtons)
        if (std::string(c.control) == "Command3") exit = &c;
    // Ends the test before the null pointer could be dereferenced below.
    ASSERT_NE(exit, nullptr);
    menutest::expectLaunch<avviainor::Form1>("Avviainor", *exit, false, menutest::Via::CloseBox);
}

}  // namespace
