#include "support/GameTest.h"

#include <flixel/FlxG.h>
#include <process/ProcessReset.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

#include <unistd.h>

namespace testing_support {

namespace {

// Removed at exit by the process that made it: a forked child ending must not take its
// parent's saves away.
struct SavesFolder {
    std::filesystem::path path;
    pid_t owner = ::getpid();

    SavesFolder() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "bvp-saves-XXXXXX").string();
        if (!mkdtemp(pattern.data()))
            throw std::runtime_error("cannot make a folder for the test saves");
        path = pattern;
    }
    ~SavesFolder() {
        if (::getpid() != owner)
            return;
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
};

SavesFolder& folder() {
    static SavesFolder saves;
    return saves;
}

void emptySaves() {
    std::error_code ignored;
    for (const auto& entry : std::filesystem::directory_iterator(folder().path, ignored))
        std::filesystem::remove_all(entry.path(), ignored);
}

}  // namespace

// The engine's reset registers itself beside FlxG::resetAll; a program that links only header
// parts of FlxG would leave it out. Naming it in a definition the linker keeps brings it in.
extern void (*const linkEngineReset)();
void (*const linkEngineReset)() = &flixel::FlxG::resetAll;

void resetAll() {
    process::resetProcessState();
}

const std::filesystem::path& savesFolder() {
    return folder().path;
}

GameTest::GameTest() {
    setenv("XDG_DATA_HOME", savesFolder().c_str(), 1);
    emptySaves();
    resetAll();
}

GameTest::~GameTest() {
    resetAll();
    emptySaves();
}

void GameTest::useGameSize(int width, int height) {
    flixel::FlxG::width = width;
    flixel::FlxG::height = height;
}

}  // namespace testing_support
