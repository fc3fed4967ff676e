// The test host: the same model with no window system. A virtual clock that advances at
// once, counted beeps, recorded process starts, scripted random numbers, and helpers for a
// test to click, type, choose, scroll and read.
#pragma once

#include <deque>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "Toolkit.h"

namespace tk::testing {

struct StartedProcess {
    std::string program;  // as resolved: the sibling executable's path, or the viewer command
    std::vector<std::string> args;
    std::string workingDir;
};

class TestHost : public Host {
public:
    double monotonicSeconds() override { return now_; }
    double secondsSinceMidnight() override { return midnightOffset_ + now_; }
    void pause(double seconds, bool handEventsOn) override;
    void beep() override { ++beeps; }
    bool startProcess(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workingDir) override;
    std::string programFolder() override { return folder; }
    double screenWidthTwips() override { return 800 * 15; }
    double screenHeightTwips() override { return 600 * 15; }
    void programEnded() override { ended = true; }
    bool endsAtInnermostEvent() const override { return false; }

    // Runs an action (a user's event) during the next pause that hands events on.
    void duringNextPause(std::function<void()> action) { queued_.push_back(std::move(action)); }

    void advance(double seconds) { now_ += seconds; }
    void setSecondsSinceMidnight(double s) { midnightOffset_ = s - now_; }

    int beeps = 0;
    bool ended = false;
    std::vector<StartedProcess> started;
    bool failStarts = false;            // every start fails, as for a missing executable
    std::string folder = "/opt/vuderaz/bin";
    double pausedSeconds = 0;           // the sum of all pauses
    int pausesWithEvents = 0, pausesWithoutEvents = 0;

private:
    double now_ = 0;
    double midnightOffset_ = 36000;
    std::deque<std::function<void()>> queued_;
};

// The usual fixture of a program's tests: the app with its test host and its start screen
// shown, as at the start of the process.
template <class StartForm>
class Harness {
public:
    explicit Harness(const std::string& programName, char decimalSeparator = '.')
        : app(host, programName) {
        setDecimalSeparator(decimalSeparator);
        app.form<StartForm>().show();
    }
    ~Harness() { setDecimalSeparator('.'); }

    StartForm& start() { return app.form<StartForm>(); }
    template <class T>
    T& form() { return app.form<T>(); }

    TestHost host;
    App app;
};

// User actions. Each refuses (throws) where a user could not act: a control that is not
// showing or not enabled.
void click(Control& c);
void type(TextBox& t, const std::string& text);
void choose(ComboBox& c, const std::string& entry);
void choose(ComboBox& c, int index);
void scroll(HScrollBar& s, int value);
void closeBox(Form& f);

// The screens shown now, by name, in order of creation.
std::vector<std::string> shownForms(const App& app);

// Drawing read-back helpers.
int countOps(const Form& f, DrawOp::Type type);
int countOps(const Form& f, DrawOp::Type type, Color c);
std::vector<std::string> printedTexts(const Form& f);

// Every picture named by the screens created so far, with no file in the asset folder.
std::vector<std::string> missingPictures(const App& app, const std::string& assetFolder);

}  // namespace tk::testing
