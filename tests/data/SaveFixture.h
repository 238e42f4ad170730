#pragma once
// A private data folder for save tests: XDG_DATA_HOME points into a fresh temporary folder for
// the life of the fixture, so no test touches the user's saves.

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "support/TempFolder.h"

namespace testsave {

using testing_support::readFile;

inline void writeFile(const std::filesystem::path& path, const std::string& text) {
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

class TempDataHome : public ::testing::Test {
protected:
    std::filesystem::path home;

    void SetUp() override {
        char pattern[] = "/tmp/bvp-save-test-XXXXXX";
        char* made = mkdtemp(pattern);
        ASSERT_NE(made, nullptr);
        home = made;
        const char* old = std::getenv("XDG_DATA_HOME");
        hadOld_ = old != nullptr;
        if (old)
            old_ = old;
        setenv("XDG_DATA_HOME", home.c_str(), 1);
    }

    void TearDown() override {
        if (hadOld_)
            setenv("XDG_DATA_HOME", old_.c_str(), 1);
        else
            unsetenv("XDG_DATA_HOME");
        std::error_code error;
        std::filesystem::permissions(home, std::filesystem::perms::owner_all,
                                     std::filesystem::perm_options::add, error);
        std::filesystem::remove_all(home, error);
    }

    /** Where FlxSave keeps a save of that name and folder. */
    std::filesystem::path savePath(const std::string& name, const std::string& folder) const {
        return home / "Pelmo" / folder / (name + ".json");
    }

private:
    bool hadOld_ = false;
    std::string old_;
};

}  // namespace testsave
