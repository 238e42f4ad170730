/*
 * Gathers output files by path and turns bad or clashing paths into recorded errors instead of
 * exceptions. Text, merged trees and plain bytes go through add(), so one path check and one clash
 * check cover them. The caller has to look at errors() before using the files.
 */
#include "AssetTree.h"

namespace assetgen {
namespace {

// Generated paths must stay inside the output folder and look the same on every machine.
bool isPlainRelativePath(const std::string& path) {
    if (path.empty() || path.front() == '/' || path.back() == '/')
        return false;
    std::size_t start = 0;
    // "a//b" gives the parts "a" and "" and is refused at the second.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string_view part(path.data() + start, end - start);
        if (part.empty() || part == "." || part == "..")
            return false;
        start = end + 1;
    }
    return path.find('\\') == std::string::npos;
}

}  // namespace

void AssetTree::add(const std::string& path, std::vector<uint8_t> bytes,
                    const std::string& origin) {
    if (!isPlainRelativePath(path)) {
        errors_.push_back(origin + ": bad output path \"" + path + "\"");
        return;
    }
    // emplace leaves an existing entry alone, so at points to the first file and its origin can be
    // named.
    auto [at, added] = files_.emplace(path, File{std::move(bytes), origin});
    if (!added)
        errors_.push_back(path + " is made twice: by " + at->second.origin + " and by " + origin);
}

void AssetTree::addText(const std::string& path, std::string_view text, const std::string& origin) {
    add(path, std::vector<uint8_t>(text.begin(), text.end()), origin);
}

void AssetTree::merge(AssetTree&& other) {
    // Going through add() again reports a path that two trees both made.
    for (auto& [path, file] : other.files_)
        add(path, std::move(file.bytes), file.origin);
    for (std::string& error : other.errors_)
        errors_.push_back(std::move(error));
    other.files_.clear();
    other.errors_.clear();
}

}  // namespace assetgen
