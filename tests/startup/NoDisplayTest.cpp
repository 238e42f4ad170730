// Started where there is no display, the real program says so and ends with status 1 instead
// of running for ever on an invisible video driver.

#include "support/ChildProcess.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <string>

namespace {

TEST(NoDisplay, TheProgramSaysSoAndExitsWithOne) {
    testing_support::TempFolder folder;
    testing_support::ChildOptions options;
    options.dropEnv = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "BVP_HEADLESS"};
    options.stderrPath = (folder.path() / "stderr.txt").string();
    options.workingDir = folder.path().string();
    options.timeout = std::chrono::seconds(10);
    const auto run = testing_support::runChild(BVP_GAME_EXE, options);
    ASSERT_TRUE(run.started);

    const std::string err = testing_support::readFile(options.stderrPath);
    ASSERT_TRUE(run.ended) << "still running after 10 s; stderr:\n" << err;
    ASSERT_TRUE(WIFEXITED(run.status)) << run.status;
    EXPECT_EQ(WEXITSTATUS(run.status), 1) << err;
    EXPECT_NE(err.find("No display"), std::string::npos) << err;
}

}  // namespace
