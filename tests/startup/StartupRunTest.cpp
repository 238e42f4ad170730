// The real start-up path on the headless backend: ApplicationMain, Main and the game, with a
// first state that fails in its update. The process must write the crash dump and end with 1.

#include <ApplicationMain.h>
#include <CrashReport.h>
#include <Main.h>

#include <flixel/FlxState.h>
#include <lime/utils/Assets.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "ThrowHelper.h"
#include "support/ForkedStart.h"
#include "support/TempFolder.h"

namespace {

using testing_support::readFile;

// Fails on its third update, the way a state's bug would.
class FailingState : public flixel::FlxState {
public:
    explicit FailingState(std::function<void()> fail) : fail_(std::move(fail)) {}
    void update(double elapsed) override {
        flixel::FlxState::update(elapsed);
        if (++updates_ == 3)
            fail_();
    }

private:
    std::function<void()> fail_;
    int updates_ = 0;
};

using testing_support::GameRun;

// Starts the game in a child process working in `folder`, its first state failing with `fail`;
// `prepare` runs in the child first.
GameRun runGame(
    const std::filesystem::path& folder, std::function<void()> fail,
    const std::function<void()>& prepare = [] {}) {
    return testing_support::startGameInChild(folder, [&] {
        Main::defaultInitialState = [fail] { return std::make_shared<FailingState>(fail); };
        prepare();
    });
}

TEST(StartupRun, AnErrorInAFrameWritesTheDumpAndEndsWithOne) {
    testing_support::TempFolder folder;
    GameRun run = runGame(
        folder.path(), [] { startup_test::throwFromHelper(); },
        [] {
            // A thread still running at the end must not turn the exit code into an abort.
            static std::thread sleeper([] { std::this_thread::sleep_for(std::chrono::hours(1)); });
        });
    ASSERT_TRUE(WIFEXITED(run.status)) << "status " << run.status << "\n" << run.err;
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << run.err;

    ASSERT_EQ(run.dumps.size(), 1u) << run.out << run.err;
    std::string name = run.dumps[0].filename().string();
    EXPECT_TRUE(name.starts_with("VorneEngine_") && name.ends_with(".txt")) << name;
    std::string dump = readFile(run.dumps[0]);
    std::string first =
        "tests/startup/ThrowHelper.cpp (line " + std::to_string(startup_test::kThrowLine) + ")\n";
    EXPECT_EQ(dump.rfind(first, 0), 0u) << dump;
    EXPECT_NE(dump.find("tests/startup/StartupRunTest.cpp (line "), std::string::npos) << dump;
    std::string tail = "\nUncaught Error: helper failed" + CrashReport::closingText() + "\n";
    EXPECT_TRUE(dump.ends_with(tail)) << dump;

    // The report on the console is the dump without its last newline, then where it went.
    std::string report = dump.substr(0, dump.size() - 1);
    EXPECT_NE(run.out.find(report + "\nCrash dump saved in crash/" + name + "\n"),
              std::string::npos)
        << run.out;
}

TEST(StartupRun, AnErrorWithoutAValueIsReportedAsNull) {
    testing_support::TempFolder folder;
    GameRun run = runGame(folder.path(), [] { throw nullptr; });
    ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    ASSERT_EQ(run.dumps.size(), 1u);
    EXPECT_NE(readFile(run.dumps[0]).find("\nUncaught Error: null\n"), std::string::npos);
}

TEST(StartupRun, AnUnwritableCrashFolderStillReportsAndEndsWithOne) {
    testing_support::TempFolder folder;
    std::ofstream(folder.path() / "crash") << "a file where the folder should be";
    GameRun run = runGame(folder.path(), [] { startup_test::throwFromHelper(); });
    ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_NE(run.out.find("\nUncaught Error: helper failed"), std::string::npos) << run.out;
    EXPECT_NE(run.err.find("Crash dump could not be saved"), std::string::npos) << run.err;
    // The alert (stderr without a display) still shows the report.
    EXPECT_NE(run.err.find("\nUncaught Error: helper failed"), std::string::npos) << run.err;
}

}  // namespace
