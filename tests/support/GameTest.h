#pragma once
// The base of every test that touches process-wide state: the whole process is put back as a
// fresh one has it before the test and again after it, and saves go to a temporary folder of
// this test process (emptied for each test), never the user's own nor a neighbour's.
//
// The resets run in the constructor and destructor, so members of a derived fixture (a
// headless game, say) are made after the first and gone before the second.

#include <gtest/gtest.h>

#include <filesystem>

namespace testing_support {

class GameTest : public ::testing::Test {
protected:
    GameTest();
    ~GameTest() override;

    // The game size most screens are laid out for.
    static void useGameSize(int width = 1280, int height = 720);
};

// Every registered reset (the engine's first), as a test starts and ends.
void resetAll();
// The folder this test process keeps its saves in ($XDG_DATA_HOME while a GameTest runs).
const std::filesystem::path& savesFolder();

}  // namespace testing_support
