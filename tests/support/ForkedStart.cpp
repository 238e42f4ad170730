/*
 * Forks the test process: the child sends its output to files in the given folder and starts the
 * game there, while the parent blocks in waitpid and then gathers the status, both files and any
 * crash dumps.
 */
#include "support/ForkedStart.h"

#include "ApplicationMain.h"
#include "support/TempFolder.h"

#include <lime/utils/Assets.h>

#include <cstdlib>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testing_support {

GameRun startGameInChild(const std::filesystem::path& folder,
                         const std::function<void()>& prepare) {
    const pid_t child = fork();
    if (child == 0) {
        alarm(60);
        if (chdir(folder.c_str()) != 0)
            _exit(90);
        const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Replacing descriptors 1 and 2 themselves catches C and C++ streams as well as direct
        // writes.
        dup2(out, 1);
        dup2(err, 2);
        setenv("BVP_HEADLESS", "1", 1);
        lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
        if (prepare)
            prepare();
        ApplicationMain::create();
    }
    GameRun run;
    if (child < 0)
        return run;
    waitpid(child, &run.status, 0);
    run.out = readFile(folder / "stdout.txt");
    run.err = readFile(folder / "stderr.txt");
    // With an error code, a missing crash folder leaves the dumps empty instead of throwing.
    std::error_code ignored;
    if (std::filesystem::is_directory(folder / "crash", ignored))
        for (const auto& entry : std::filesystem::directory_iterator(folder / "crash", ignored))
            run.dumps.push_back(entry.path());
    return run;
}

}  // namespace testing_support
