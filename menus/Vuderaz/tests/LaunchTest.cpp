#include "../../testing/MenuTests.h"
#include "Form1.h"

#include <string>

namespace {

using menutest::Launch;
using menutest::LaunchCase;

const LaunchCase kButtons[] = {
    {"Command1", "Vuderaz generale", "Avviagen", false, Launch::Stacked},
    {"Command2", "Vuderaz indedediru", "Avviainor", false, Launch::HandOver},
    {"Command4", "Vuderaz fisica", "Avviafis", false, Launch::HandOver},
    {"Command6", "Vuderaz dedediru", "Avviaorg", false, Launch::HandOver},
    {"Command3", "Fine", "", false, Launch::EndOnly},
};

class VuderazButtons : public ::testing::TestWithParam<LaunchCase> {};

TEST_P(VuderazButtons, StartsItsCommandLineWithItsLaunchModel) {
    menutest::expectLaunch<vuderaz::Form1>("Vuderaz", GetParam(), false);
}

TEST_P(VuderazButtons, AFailedStartLeavesTheMenuOpenUnlessItWasLeavingAnyway) {
    menutest::expectLaunch<vuderaz::Form1>("Vuderaz", GetParam(), true);
}

INSTANTIATE_TEST_SUITE_P(StartScreen, VuderazButtons, ::testing::ValuesIn(kButtons), menutest::caseName);

TEST(VuderazCloseBox, DoesWhatExitDoes) {
    const LaunchCase* exit = nullptr;
    for (const LaunchCase& c : kButtons)
        if (std::string(c.control) == "Command3") exit = &c;
    ASSERT_NE(exit, nullptr);
    menutest::expectLaunch<vuderaz::Form1>("Vuderaz", *exit, false, menutest::Via::CloseBox);
}

}  // namespace
