#pragma once
// The data folder of save tests: GameTest's saves folder (XDG_DATA_HOME), empty as each test
// starts, so no test touches the user's saves.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace testsave {

using testing_support::readFile;

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class TempDataHome : public testing_support::GameTest {
protected:
    std::filesystem::path home;

    void SetUp() override { home = testing_support::savesFolder(); }

    // A test may have taken rights away; the folder is emptied for the next one.
    void TearDown() override {
        std::error_code error;
        std::filesystem::permissions(home, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home, error))
            if (entry.is_directory(error))
                std::filesystem::permissions(entry.path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, error);
    }

    /** Where FlxSave keeps a save of that name and folder. */
    std::filesystem::path savePath(const std::string& name, const std::string& folder) const {
        return home / "Pelmo" / folder / (name + ".json");
    }
};

}  // namespace testsave
