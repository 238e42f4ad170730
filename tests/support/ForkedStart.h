#pragma once
// The real start-up of the game (ApplicationMain::create) in a child process: headless, working
// in a folder of the test's, assets from the build, its output kept in stdout.txt and
// stderr.txt there. The parent waits for it and reads what it left: exit status, output, crash
// dumps.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace testing_support {

struct GameRun {
    int status = 0;  // as waitpid gives it
    std::string out, err;
    std::vector<std::filesystem::path> dumps;  // files under "crash/"
};

// `prepare` runs in the child just before start-up (set the first state, environment, hooks).
// The child is stopped by an alarm after a minute, so a game that never ends cannot hang the
// suite.
GameRun startGameInChild(const std::filesystem::path& folder,
                         const std::function<void()>& prepare = {});

}  // namespace testing_support
