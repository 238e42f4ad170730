/*
 * Spawns a program with a filtered copy of this process's environment, then polls it until it
 * exits or the timeout passes. The argument and environment strings live in local vectors, and the
 * arrays handed to the spawn call point into them. A child that overstays is killed and reaped
 * before the result is returned.
 */
#include "support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <thread>

extern char** environ;

namespace testing_support {

namespace {

// The "=" makes the whole name match: "DISPLAY" drops "DISPLAY=:0" but keeps "DISPLAY_X=1".
bool dropped(const std::string& entry, const std::vector<std::string>& names) {
    return std::any_of(names.begin(), names.end(),
                       [&](const std::string& name) { return entry.starts_with(name + "="); });
}

}  // namespace

ChildResult runChild(const std::string& program, const ChildOptions& options) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        if (!dropped(*e, options.dropEnv))
            env.emplace_back(*e);
    }
    env.insert(env.end(), options.addEnv.begin(), options.addEnv.end());
    std::vector<char*> envp;
    // Pointers are taken only once env is complete, since further growth could move the strings.
    for (std::string& entry : env)
        envp.push_back(entry.data());
    envp.push_back(nullptr);

    std::vector<std::string> args = {program};
    args.insert(args.end(), options.args.begin(), options.args.end());
    std::vector<char*> argv;
    for (std::string& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order added, so a relative stderrPath is opened before the change of
    // directory.
    if (!options.stderrPath.empty()) {
        posix_spawn_file_actions_addopen(&actions, 2, options.stderrPath.c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0644);
    }
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    if (!options.workingDir.empty())
        posix_spawn_file_actions_addchdir_np(&actions, options.workingDir.c_str());
    ChildResult result;
    pid_t child = 0;
    result.started =
        posix_spawn(&child, program.c_str(), &actions, nullptr, argv.data(), envp.data()) == 0;
    posix_spawn_file_actions_destroy(&actions);
    if (!result.started)
        return result;

    const auto deadline = std::chrono::steady_clock::now() + options.timeout;
    while (!result.ended && std::chrono::steady_clock::now() < deadline) {
        result.ended = waitpid(child, &result.status, WNOHANG) == child;
        if (!result.ended)
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // ended stays false here; the blocking wait reaps the child and fills in status.
    if (!result.ended) {
        kill(child, SIGKILL);
        waitpid(child, &result.status, 0);
    }
    return result;
}

}  // namespace testing_support
