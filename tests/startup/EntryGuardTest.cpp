// The process entry: an error that escapes the start-up ends the program with -1 and a message.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "support/TempFolder.h"

extern char** environ;

namespace {

TEST(EntryGuard, AStartUpErrorReturnsMinusOneWithTheMessage) {
    testing_support::TempFolder folder;
    std::string errPath = (folder.path() / "stderr.txt").string();

    // No usable video driver: the window cannot be made, which fails the start-up.
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string entry = *e;
        if (!entry.starts_with("BVP_HEADLESS=") && !entry.starts_with("SDL_VIDEODRIVER="))
            env.push_back(entry);
    }
    env.push_back("SDL_VIDEODRIVER=none-such-driver");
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
    waitpid(child, &status, 0);

    std::ifstream in(errPath);
    std::stringstream err;
    err << in.rdbuf();
    ASSERT_TRUE(WIFEXITED(status)) << status;
    EXPECT_EQ(WEXITSTATUS(status), 255) << err.str();  // -1 as the system reports it
    EXPECT_NE(err.str().find("Error: The game window could not be created."), std::string::npos)
        << err.str();
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "crash"));
}

}  // namespace
