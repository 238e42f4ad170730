/*
 * Gives each presence test its own socket folder and its own log. SetUp() changes the process-wide
 * environment and log sink, and TearDown() puts both back before it deletes the folder.
 */
#pragma once
// A private runtime folder for presence tests (XDG_RUNTIME_DIR points into a fresh temporary
// folder) and a thread-safe capture of log lines, since the presence thread logs too.

#include <gtest/gtest.h>
#include "support/GameTest.h"

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "Log.h"

namespace presencetest {

class PresenceTest : public testing_support::GameTest {
protected:
    std::string folder;

    void SetUp() override {
        // mkdtemp writes the chosen name over the X characters, so this has to be a writable
        // array.
        char pattern[] = "/tmp/bvp-presence-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        folder = pattern;
        const char* old = std::getenv("XDG_RUNTIME_DIR");
        // Kept apart from the value, so that a variable that was unset is unset again later, not
        // set to an empty string.
        hadOld_ = old != nullptr;
        if (old)
            old_ = old;
        setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
        previousSink_ = haxe::Log::setSink([this](const std::string& line) {
            std::lock_guard lock(logMutex_);
            log_.push_back(line);
        });
    }

    void TearDown() override {
        // The capturing sink holds `this`, so it must be gone before the fixture is destroyed.
        haxe::Log::setSink(std::move(previousSink_));
        if (hadOld_)
            setenv("XDG_RUNTIME_DIR", old_.c_str(), 1);
        else
            unsetenv("XDG_RUNTIME_DIR");
        // With an error code, remove_all reports a failed deletion without throwing.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    std::vector<std::string> logLines() {
        std::lock_guard lock(logMutex_);
        return log_;
    }

    // Counts matching lines, not occurrences, in a copy taken under the lock.
    int logCount(const std::string& text) {
        int count = 0;
        for (const std::string& line : logLines())
            if (line.find(text) != std::string::npos)
                ++count;
        return count;
    }

private:
    bool hadOld_ = false;
    std::string old_;
    haxe::Log::Sink previousSink_;
    std::mutex logMutex_;
    std::vector<std::string> log_;
};

}  // namespace presencetest
