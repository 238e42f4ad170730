#pragma once
// Runs a program as a child process with an edited environment and waits for it, killing it
// when it outlives its time: for tests of how the real program (or a test program run again)
// ends. The child's standard output is dropped; its standard error can go to a file.

#include <chrono>
#include <string>
#include <vector>

namespace testing_support {

struct ChildOptions {
    std::vector<std::string> args;     // after the program's own name
    std::vector<std::string> dropEnv;  // variables left out of the child's environment
    std::vector<std::string> addEnv;   // "NAME=value" entries added to it
    std::string stderrPath;            // empty: the child writes to this process's
    std::string workingDir;            // empty: this process's
    std::chrono::milliseconds timeout{30000};
};

struct ChildResult {
    bool started = false;
    bool ended = false;  // false: it was still running at the time-out and was killed
    int status = 0;      // as waitpid gives it
};

ChildResult runChild(const std::string& program, const ChildOptions& options);

}  // namespace testing_support
