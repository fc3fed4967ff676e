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

// Rows follow the buttons down the screen. The third field is the program without .exe, and the
// fourth is true just where the click method passes the form to handOver.
const LaunchCase kButtons[] = {
    {"Command1", "Zuduzorediror", "Zuduzorediror", true, Launch::HandOver},
    {"Command5", "Vizurivi", "Vizurivi", true, Launch::HandOver},
    {"Command2", "Interazioni radiazione-materia", "Duvarozarevuze", true, Launch::HandOver},
    {"Command4", "Momenti di dipolo", "Voviro", true, Launch::HandOver},
    {"Command6", "Funzioni matematiche", "Vuzirazudu", true, Launch::HandOver},
    {"Command3", "Exit", "Vuderaz", false, Launch::BackToMainMenu},
};

class AvviafisButtons : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(AvviafisButtons, StartsItsCommandLineWithItsLaunchModel) {
    menutest::expectLaunch<avviafis::Form1>("Avviafis", GetParam(), false);
}

TEST_P(AvviafisButtons, AFailedStartLeavesTheMenuOpenUnlessItWasLeavingAnyway) {
    menutest::expectLaunch<avviafis::Form1>("Avviafis", GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(StartScreen, AvviafisButtons, ::testing::ValuesIn(kButtons), menutest::caseName);

TEST(AvviafisCloseBox, DoesWhatExitDoes) {
    const LaunchCase* exit = nullptr;
    for (const LaunchCase& c : kButtons)
        if (std::string(c.control) == "Command3") exit = &c;
    // Stops the test when no row matched, as exit is dereferenced below.
    ASSERT_NE(exit, nullptr);
    menutest::expectLaunch<avviafis::Form1>("Avviafis", *exit, false, menutest::Via::CloseBox);
}

}  // namespace
