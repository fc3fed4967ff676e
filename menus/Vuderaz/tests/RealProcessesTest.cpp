// The main menu starting real processes in a folder of its own: small shell scripts stand
// for the area menus and leave a marker file holding the folder they were started in.
#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <QStringList>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "Form1.h"
#include "TestHost.h"

namespace {

namespace fs = std::filesystem;

// The test host with real, detached process starts.
class ProcessHost : public tk::testing::TestHost {
public:
    bool startProcess(const std::string& program, const std::vector<std::string>& args,
                      const std::string& workingDir) override {
        QStringList arguments;
        for (const std::string& a : args) arguments << QString::fromStdString(a);
        return QProcess::startDetached(QString::fromStdString(program), arguments, QString::fromStdString(workingDir));
    }
};

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (fs::temp_directory_path() / "menus-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
        path = fs::canonical(pattern);
    }
    ~TempFolder() {
        std::error_code ignored;
        fs::remove_all(path, ignored);
    }
    fs::path path;
};

void writeChild(const fs::path& folder, const std::string& name) {
    const fs::path script = folder / name;
    std::ofstream(script) << "#!/bin/sh\npwd -P > \"$0.started.tmp\" && mv \"$0.started.tmp\" \"$0.started\"\n";
    fs::permissions(script, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                fs::perms::others_read | fs::perms::others_exec);
}

// The first line of a marker file, once the child has written it (empty after 5 s).
std::string waitForMarker(const fs::path& marker) {
    for (int i = 0; i < 250; ++i) {
        if (fs::exists(marker)) {
            std::string line;
            std::getline(std::ifstream(marker) >> std::ws, line);
            return line;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return {};
}

TEST(MainMenuWithRealProcesses, StackedStaysFailedHandOverStaysHandOverEnds) {
    TempFolder dir;
    writeChild(dir.path, "Avviagen");
    writeChild(dir.path, "Avviainor");  // no Avviafis in the folder

    ProcessHost host;
    host.folder = dir.path.string();
    tk::App app(host, "Vuderaz");
    vuderaz::Form1& menu = app.form<vuderaz::Form1>();
    menu.show();

    tk::testing::click(menu.Command1);  // stacked
    EXPECT_EQ(waitForMarker(dir.path / "Avviagen.started"), dir.path.string());
    EXPECT_FALSE(app.ended());
    EXPECT_FALSE(host.ended);
    EXPECT_TRUE(menu.visible());

    ::testing::internal::CaptureStderr();
    tk::testing::click(menu.Command4);  // hand-over to a program missing from the folder
    const std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_FALSE(app.ended());
    EXPECT_FALSE(host.ended);
    EXPECT_TRUE(menu.visible());
    EXPECT_NE(err.find("Avviafis.exe"), std::string::npos) << err;
    EXPECT_FALSE(fs::exists(dir.path / "Avviafis.started"));

    tk::testing::click(menu.Command2);  // hand-over
    EXPECT_TRUE(app.ended());
    EXPECT_TRUE(host.ended);
    EXPECT_EQ(waitForMarker(dir.path / "Avviainor.started"), dir.path.string());
}

}  // namespace
