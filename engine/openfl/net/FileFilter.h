#pragma once
// One entry of an open dialog's file-type list: a description shown to the user and the
// extensions it lists, as "json" or several as "*.json;*.txt".

#include <string>
#include <utility>
#include <vector>

namespace openfl::net {

class FileFilter {
public:
    FileFilter(std::string description, std::string extension)
        : description(std::move(description)), extension(std::move(extension)) {}

    std::string description;
    std::string extension;

    // The extensions without "*." or ".", in order ("*.json;*.txt" -> json, txt).
    std::vector<std::string> extensions() const;
};

}  // namespace openfl::net
