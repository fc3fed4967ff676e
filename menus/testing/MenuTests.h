// What the start menus' tests share: a table of launch cases and the check that runs one.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "TestHost.h"

namespace menutest {

// How a menu button hands the user on.
enum class Launch {
    Stacked,         // starts the child; the menu stays open beside it
    HandOver,        // starts the child and ends; a failed start leaves the menu open
    BackToMainMenu,  // starts the main menu and ends, even when that start failed
    EndOnly,         // starts nothing and ends
};

struct LaunchCase {
    const char* control;  // the button's name on the start screen
    const char* caption;  // its caption, letter for letter
    const char* child;    // the executable it starts, "" for none
    bool hides;           // the start screen is hidden before the start
    Launch launch;
};

inline void PrintTo(const LaunchCase& c, std::ostream* os) {
    *os << c.control << " \"" << c.caption << "\" -> " << (*c.child ? c.child : "(nothing)");
}

inline std::string caseName(const ::testing::TestParamInfo<LaunchCase>& info) { return info.param.control; }

// The test host, noting whether the start screen was shown at the moment of each start.
class RecordingHost : public tk::testing::TestHost {
public:
    std::function<void()> beforeStart;
    bool startProcess(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workingDir) override {
        if (beforeStart) beforeStart();
        return TestHost::startProcess(program, args, workingDir);
    }
};

// A menu as at the start of its process.
template <class StartForm>
struct MenuRun {
    explicit MenuRun(const std::string& programName) : app(host, programName) {
        host.beforeStart = [this] { startScreenShownAtStart.push_back(start().visible()); };
        start().show();
    }
    StartForm& start() { return app.form<StartForm>(); }

    RecordingHost host;
    tk::App app;
    std::vector<bool> startScreenShownAtStart;  // one entry per attempted start
};

enum class Via { Click, CloseBox };

// Presses a case's button (or the start screen's close box) once and checks the command
// line, whether the start screen was hidden first, and whether the menu ended. With
// startsFail, every start fails as for an executable missing from the folder.
template <class StartForm>
void expectLaunch(const std::string& programName, const LaunchCase& c, bool startsFail, Via via = Via::Click) {
    MenuRun<StartForm> run(programName);
    run.host.failStarts = startsFail;
    tk::Control* control = run.start().find(c.control);
    ASSERT_NE(control, nullptr) << "no control " << c.control;
    EXPECT_EQ(control->caption(), c.caption);

    if (via == Via::CloseBox)
        tk::testing::closeBox(run.start());
    else
        tk::testing::click(*control);

    const std::string child = c.child;
    if (child.empty()) {
        EXPECT_TRUE(run.startScreenShownAtStart.empty()) << "starts nothing";
    } else {
        ASSERT_EQ(run.startScreenShownAtStart.size(), 1u) << "one start per press";
        EXPECT_EQ(run.startScreenShownAtStart[0], !c.hides)
            << (c.hides ? "the start screen must be hidden before the start"
                        : "the start screen must not be hidden before the start");
        if (!startsFail) {
            ASSERT_EQ(run.host.started.size(), 1u);
            const tk::testing::StartedProcess& s = run.host.started[0];
            EXPECT_EQ(s.program, run.host.folder + "/" + child);
            EXPECT_TRUE(s.args.empty());
            EXPECT_EQ(s.workingDir, run.host.folder);
        }
    }

    const bool ends = startsFail ? (c.launch == Launch::BackToMainMenu || c.launch == Launch::EndOnly)
                                 : c.launch != Launch::Stacked;
    EXPECT_EQ(run.app.ended(), ends);
    EXPECT_EQ(run.host.ended, ends);
    if (ends) return;

    EXPECT_TRUE(run.start().visible()) << "a menu that stays open stays on screen";
    if (c.launch == Launch::Stacked && !startsFail) {
        tk::testing::click(*control);
        EXPECT_EQ(run.host.started.size(), 2u) << "every click starts one more child";
        EXPECT_FALSE(run.app.ended());
    }
}

}  // namespace menutest
