#pragma once
// The files one asset build produces, held in memory until the whole build has succeeded.
// Paths are relative to the output folder ("assets/images/standin.png", "manifest/default.json")
// and kept in path order, so everything derived from the tree comes out in a fixed order.

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace assetgen {

class AssetTree {
public:
    struct File {
        std::vector<uint8_t> bytes;
        std::string origin;  // the generator or source file that made it, for error messages
    };

    explicit AssetTree(std::filesystem::path sourceDir = {}) : sourceDir_(std::move(sourceDir)) {}

    /** The repository the build reads from (hand-written data, reference files). */
    const std::filesystem::path& sourceDir() const { return sourceDir_; }

    /** Adds a file. A path already taken, or one that is not a plain relative path, is an
     *  error recorded in errors(); the first file keeps the path. */
    void add(const std::string& path, std::vector<uint8_t> bytes, const std::string& origin);
    void addText(const std::string& path, std::string_view text, const std::string& origin);

    /** Moves every file of another tree in (its errors too). */
    void merge(AssetTree&& other);

    bool contains(const std::string& path) const { return files_.count(path) != 0; }
    const std::map<std::string, File>& files() const { return files_; }
    const std::vector<std::string>& errors() const { return errors_; }
    void addError(std::string message) { errors_.push_back(std::move(message)); }

private:
    std::filesystem::path sourceDir_;
    std::map<std::string, File> files_;
    std::vector<std::string> errors_;
};

}  // namespace assetgen
