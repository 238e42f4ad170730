#pragma once
// One asset build: run every generator, add the hand-written files of <source>/assets/ and
// <source>/manifest/, write a manifest per library, then bring <out>/assets/ and
// <out>/manifest/ to exactly that set of files (unchanged files are left untouched, files no
// longer made are removed). Nothing is written when any step fails.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace assetgen {

struct BuildReport {
    std::vector<std::string> errors;
    std::size_t files = 0;    // files in the finished tree
    std::size_t written = 0;  // files whose bytes changed on disk
    std::size_t removed = 0;  // stale files deleted
    bool ok() const { return errors.empty(); }
};

BuildReport buildAssets(const std::filesystem::path& source, const std::filesystem::path& out);

}  // namespace assetgen
