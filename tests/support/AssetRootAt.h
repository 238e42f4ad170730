#pragma once
// The game's asset root moved to a folder for a scope and put back after it: the data files the
// game reads from its root (charts, lists, videos) then come from that folder.

#include <lime/utils/Assets.h>

#include <filesystem>
#include <string>

namespace testing_support {

class AssetRootAt {
public:
    explicit AssetRootAt(const std::filesystem::path& folder)
        : previous_(lime::utils::Assets::rootPath()) {
        lime::utils::Assets::setRootPath(folder.string());
    }
    ~AssetRootAt() { lime::utils::Assets::setRootPath(previous_); }
    AssetRootAt(const AssetRootAt&) = delete;
    AssetRootAt& operator=(const AssetRootAt&) = delete;

private:
    std::string previous_;
};

}  // namespace testing_support
