/*
 * Runs each row of one button table through two tests, with the last argument of expectLaunch
 * false and then true. A separate test sends the Exit row through the close box, so both ways out
 * must behave alike.
 */
#include "../../testing/MenuTests.h"
#include "Form1.h"

#include <string>

namespace {

using menutest::Launch;
using menutest::LaunchCase;

// A topic row expects Stacked because its click method calls shell, and Exit expects EndOnly
// because its method calls end. A new button needs a row here, or these tests pass it by.
const LaunchCase kButtons[] = {
    {"Command5", "Quadrivel", "Quadrivel", false, Launch::Stacked},
    {"Command7", "Zazizerar", "Zazizerar", false, Launch::Stacked},
    {"Command3", "Vazerevodoruru", "Vazerevodoruru", false, Launch::Stacked},
    {"Command6", "Rirerode", "Rirerode", false, Launch::Stacked},
    {"Command8", "Zirovadi numerici", "Zirovadi", false, Launch::Stacked},
    {"Command1", "Fasorama", "Fasorama", false, Launch::Stacked},
    {"Command2", "Protonia", "Protonia", false, Launch::Stacked},
    {"Command4", "Dodazirozade", "Dodazirozade", false, Launch::Stacked},
    {"Command10", "Geometria molecolare", "Geomolix", false, Launch::Stacked},
    {"Command11", "Note storiografiche", "Zerava", false, Launch::Stacked},
    {"Command9", "Exit", "", false, Launch::EndOnly},
};

class AvviagenButtons : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(AvviagenButtons, StartsItsCommandLineWithItsLaunchModel) {
    menutest::expectLaunch<avviagen::Form1>("Avviagen", GetParam(), false);
}

TEST_P(AvviagenButtons, AFailedStartLeavesTheMenuOpenUnlessItWasLeavingAnyway) {
    menutest::expectLaunch<avviagen::Form1>("Avviagen", GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(StartScreen, AvviagenButtons, ::testing::ValuesIn(kButtons), menutest::caseName);

TEST(AvviagenCloseBox, DoesWhatExitDoes) {
    const LaunchCase* exit = nullptr;
    // Wrapping the name in std::string makes the comparison go by characters, not by address.
    for (const LaunchCase& c : kButtons)
        if (std::string(c.control) == "Command9") exit = &c;
    ASSERT_NE(exit, nullptr);
    menutest::expectLaunch<avviagen::Form1>("Avviagen", *exit, false, menutest::Via::CloseBox);
}

}  // namespace
