// Started where there is no display, the real program says so and ends with status 1 instead
// of running for ever on an invisible video driver.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace {

TEST(NoDisplay, TheProgramSaysSoAndExitsWithOne) {
    testing_support::TempFolder folder;
    const std::string errPath = (folder.path() / "stderr.txt").string();

    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        bool drop = false;
        for (const char* name :
             {"DISPLAY=", "WAYLAND_DISPLAY=", "SDL_VIDEODRIVER=", "BVP_HEADLESS="})
            drop = drop || entry.starts_with(name);
        if (!drop)
            env.push_back(entry);
    }
    std::vector<char*> envp;
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addchdir_np(&actions, folder.path().c_str());
    std::string exe = BVP_GAME_EXE;
    char* argv[] = {exe.data(), nullptr};
    pid_t child = 0;
    ASSERT_EQ(posix_spawn(&child, exe.c_str(), &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);

    int status = 0;
    bool ended = false;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!ended && std::chrono::steady_clock::now() < deadline) {
        ended = waitpid(child, &status, WNOHANG) == child;
        if (!ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended) {
        kill(child, SIGKILL);
        waitpid(child, &status, 0);
    }

    std::ifstream in(errPath);
    std::stringstream err;
    err << in.rdbuf();
    ASSERT_TRUE(ended) << "still running after 10 s; stderr:\n" << err.str();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 1) << err.str();
    EXPECT_NE(err.str().find("No display"), std::string::npos) << err.str();
}

}  // namespace
