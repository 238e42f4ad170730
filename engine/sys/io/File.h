#pragma once
// Whole-file reads of files the user picked (a dialog's chosen path), outside the asset
// folders.

#include <cstddef>
#include <optional>
#include <string>

namespace sys::io {

class File {
public:
    // The largest file getContent reads; the editors' records are far smaller.
    static constexpr std::size_t maxContentBytes = 16 * 1024 * 1024;

    // The whole file at `path` as bytes; nothing, after a log line saying why, when it is
    // missing, unreadable, not a plain file or larger than `limit`.
    static std::optional<std::string> getContent(const std::string& path,
                                                 std::size_t limit = maxContentBytes);
};

}  // namespace sys::io
