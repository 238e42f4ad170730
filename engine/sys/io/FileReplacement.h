#pragma once
// Writing a whole file so that no crash, kill or full disk ever leaves it half written: the new
// content goes to a temporary file beside it, is synced and renamed over it. The saves of the
// game (FlxSave) and of the editors (FileReference) both write through it.
//
// What the replaced file was stays true of the new one:
// - a symbolic link is followed: the file it points to is replaced, the link stays a link;
// - an existing file keeps its permission bits (and its owner and group, where allowed); a new
//   file gets the usual ones (0666 less the umask).
// The temporary file has one short name per target (".save-<hash of the name>.tmp" in the
// target's folder), whatever the length of the target's name: a save killed half way leaves at
// most that one file, which the next save of the same target removes or reuses. While a save
// writes it, the temporary file is locked, so two processes saving one target at once never mix
// their bytes: the later one fails instead.

#include <string>
#include <string_view>

namespace sys::io {

class FileReplacement {
public:
    // Replaces the content of `path` (or of the file its links lead to) with `data`. False with
    // `reason` (what went wrong, without the path) on any failure; the old content then stays
    // and no temporary file is left behind.
    static bool write(const std::string& path, std::string_view data, std::string& reason);

    // The temporary file a save of `target` (a path without links) writes first.
    static std::string temporaryPath(const std::string& target);
};

}  // namespace sys::io
