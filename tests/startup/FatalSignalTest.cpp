// A fatal signal still leaves a crash dump in the usual format.

#include <CrashReport.h>
#include <FatalSignalHandler.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>

#include "ThrowHelper.h"
#include "support/TempFolder.h"

namespace {

using testing_support::readFile;

// Faults are raised in a forked child, so the test process survives to inspect what the crash left
// behind. crashInChild runs the fault with the handler installed, waits for the child to end, and
// returns its wait status, dump and console output as a Crash. The tests then check that the child
// died of the expected signal and that the dump names the error and the source file.
struct Crash {
    int status = 0;
    std::string dump;  // empty when no dump or several were written
    std::string console;
};

// Runs `fault` in a child process working in `folder`, with the handler installed.
Crash crashInChild(const std::filesystem::path& folder, const std::function<void()>& fault) {
    pid_t child = fork();
    if (child == 0) {
        rlimit noCore{0, 0};
        setrlimit(RLIMIT_CORE, &noCore);
        // The dump path is relative, so the working directory decides where the crash folder
        // appears. Exit codes 90 and 91 mark a failed setup and a fault that did not end the
        // process; both fail the WIFSIGNALED checks.
        if (chdir(folder.c_str()) != 0)
            _exit(90);
        int console = open("console.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Standard error goes to the file that the parent reads back as the console.
        dup2(console, 2);
        FatalSignalHandler::install();
        fault();
        // Ends the child without running the exit handlers it inherited from the test program.
        _exit(91);
    }
    Crash crash;
    waitpid(child, &crash.status, 0);
    int dumps = 0;
    // Without this test, iterating a folder that was not created would throw.
    if (std::filesystem::is_directory(folder / "crash")) {
        for (const auto& entry : std::filesystem::directory_iterator(folder / "crash")) {
            ++dumps;
            EXPECT_EQ(entry.path().filename().string().rfind("VorneEngine_", 0), 0u);
            crash.dump = readFile(entry.path());
        }
    }
    if (dumps != 1)
        crash.dump.clear();
    crash.console = readFile(folder / "console.txt");
    return crash;
}

TEST(FatalSignal, SegmentationFaultWritesADumpAndEndsWithTheSignal) {
    testing_support::TempFolder folder;
    Crash crash = crashInChild(folder.path(), [] { startup_test::faultFromHelper(); });
    ASSERT_TRUE(WIFSIGNALED(crash.status)) << crash.status;
    EXPECT_EQ(WTERMSIG(crash.status), SIGSEGV);
    std::string first =
        "tests/startup/ThrowHelper.cpp (line " + std::to_string(startup_test::kFaultLine) + ")\n";
    EXPECT_EQ(crash.dump.rfind(first, 0), 0u) << crash.dump;
    EXPECT_NE(crash.dump.find("tests/startup/FatalSignalTest.cpp (line "), std::string::npos);
    // The closing text and final newline are matched as well, so a dump cut short fails.
    EXPECT_NE(crash.dump.find("\nUncaught Error: Segmentation fault (SIGSEGV)" +
                              CrashReport::closingText() + "\n"),
              std::string::npos)
        << crash.dump;
    EXPECT_NE(crash.console.find("Crash dump saved in crash/VorneEngine_"), std::string::npos);
}

TEST(FatalSignal, AbortAndStackOverflowAreCaughtToo) {
    struct Case {
        const char* name;
        std::function<void()> fault;
        int signal;
        const char* text;
    };
    const Case cases[] = {
        {"abort", [] { std::abort(); }, SIGABRT, "Aborted (SIGABRT)"},
        {"overflow",
         [] {
             // Adding pad[0] after the call keeps the frame in use, so each level holds over 1024
             // bytes until the stack runs out. A handler cannot run on the exhausted stack, so
             // this case also depends on the handler having a separate one.
             std::function<int(int)> deeper = [&](int n) {
                 volatile char pad[1024];
                 pad[0] = static_cast<char>(n);
                 return deeper(n + 1) + pad[0];
             };
             deeper(0);
         },
         SIGSEGV, "Segmentation fault (SIGSEGV)"},
    };
    for (const Case& c : cases) {
        // A fresh folder for each case, since a dump left by the previous one would make two and
        // clear the text.
        testing_support::TempFolder folder;
        Crash crash = crashInChild(folder.path(), c.fault);
        ASSERT_TRUE(WIFSIGNALED(crash.status)) << c.name;
        EXPECT_EQ(WTERMSIG(crash.status), c.signal) << c.name;
        EXPECT_NE(crash.dump.find(std::string("\nUncaught Error: ") + c.text), std::string::npos)
            << c.name << ": " << crash.dump;
        EXPECT_NE(crash.dump.find("tests/startup/FatalSignalTest.cpp (line "), std::string::npos)
            << c.name;
    }
}

}  // namespace
