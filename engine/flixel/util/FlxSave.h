#pragma once
// A named save: one JSON object kept in a file under the user's data folder,
//   $XDG_DATA_HOME (else $HOME/.local/share) / company / folder / name + ".json".
//
// `data` is the save's object; fields are read and written by name through it
// (save.data["volume"], save.data.set("volume", 0.5)). Nothing reaches disk before flush().
// flush() writes a temporary file beside the save, syncs it and renames it over the old one,
// so a crash or kill never leaves a broken save (sys::io::FileReplacement: a save that is a
// link keeps pointing to the file written, and the file keeps its rights). A file that cannot be
// read (malformed text, not an object) is renamed aside ("<name>.json.unreadable-<timestamp>"), a
// log line names it, and the save starts empty.
//
// Values keep their kinds across a flush and a bind: Bool, Int, Float (also whole ones),
// String, lists and maps of them.

#include <string>

#include "Dynamic.h"

namespace flixel::util {

class FlxSave {
public:
    /** First folder below the data folder; start-up may change it before the first bind. */
    static std::string company;
    /** Folder used when bind() is given none. */
    static std::string defaultFolder;

    /** The save's object (an empty object before bind). */
    Dynamic data = Dynamic::object();

    FlxSave() = default;

    /**
     * Opens the named save, reading its file when one exists. `folder` empty means
     * defaultFolder. Returns false when the name or folder is not usable (empty, or a part
     * that is "." or ".."); the save then stays unbound.
     */
    bool bind(const std::string& name, const std::string& folder = "");

    /** Writes `data` to disk; false (and a log line) when it could not be written. */
    bool flush();

    /** Empties `data` and deletes the file; the save stays bound. */
    void erase();

    /** Flushes (when bound), then unbinds; `data` becomes a new empty object. Returns the flush's
     * result. */
    bool close();

    bool isBound() const { return bound_; }
    const std::string& name() const { return name_; }
    /** Path of the save's file ("" when unbound). */
    const std::string& filePath() const { return file_; }

    /** company and defaultFolder as the program starts with them. */
    static void resetFolders();

    /** $XDG_DATA_HOME, else $HOME/.local/share (read at each call). */
    static std::string dataHome();

private:
    void unbind();

    bool bound_ = false;
    bool writeBlocked_ = false;  // an unreadable file could not be moved aside
    std::string name_;
    std::string folder_;
    std::string file_;
};

}  // namespace flixel::util
