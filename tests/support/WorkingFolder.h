#pragma once
// A fresh, empty temporary folder made the working folder for a scope, and the previous one
// made current again after it: as a game started from some other folder sees it.

#include "support/TempFolder.h"

#include <filesystem>

namespace testing_support {

class WorkingFolder {
public:
    WorkingFolder() : previous_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder_.path());
    }
    ~WorkingFolder() { std::filesystem::current_path(previous_); }
    WorkingFolder(const WorkingFolder&) = delete;
    WorkingFolder& operator=(const WorkingFolder&) = delete;

    const TempFolder& folder() const { return folder_; }

private:
    TempFolder folder_;
    std::filesystem::path previous_;
};

}  // namespace testing_support
