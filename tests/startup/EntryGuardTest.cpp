// The process entry: an error that escapes the start-up ends the program with -1 and a message.

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <string>

namespace {

TEST(EntryGuard, AStartUpErrorReturnsMinusOneWithTheMessage) {
    testing_support::TempFolder folder;
    // No usable video driver: the window cannot be made, which fails the start-up.
    testing_support::ChildOptions options;
    options.dropEnv = {"BVP_HEADLESS", "SDL_VIDEODRIVER"};
    options.addEnv = {"SDL_VIDEODRIVER=none-such-driver"};
    options.stderrPath = (folder.path() / "stderr.txt").string();
    options.workingDir = folder.path().string();
    const auto run = testing_support::runChild(BVP_GAME_EXE, options);
    ASSERT_TRUE(run.started && run.ended);

    const std::string err = testing_support::readFile(options.stderrPath);
    ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
    EXPECT_EQ(WEXITSTATUS(run.status), 255) << err;  // -1 as the system reports it
    EXPECT_NE(err.find("Error: The game window could not be created."), std::string::npos) << err;
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "crash"));
}

}  // namespace
