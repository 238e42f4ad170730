/*
 * Binds a name to a JSON file, loads it into data, and writes data back on flush. bind first drops
 * any earlier binding, checks the path parts, then reads the file; an unreadable one is renamed
 * aside, and if that fails writeBlocked_ makes flush and erase leave it alone. An unreadable file
 * still counts as a successful bind, with empty data. close flushes before it unbinds because
 * unbind clears the path and the data.
 */
#include "flixel/util/FlxSave.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Log.h"
#include "haxe/Json.h"
#include "sys/io/FileReplacement.h"

namespace fs = std::filesystem;

namespace flixel::util {

namespace {
const char* const startCompany = "Pelmo";
const char* const startFolder = "BriskoVsPelmo";
}  // namespace

std::string FlxSave::company = startCompany;
std::string FlxSave::defaultFolder = startFolder;

void FlxSave::resetFolders() {
    company = startCompany;
    defaultFolder = startFolder;
}

namespace {

// A NUL is refused because c_str(), used for the rename in bind, would end the path there. Slashes
// pass here, so bind tests the name for them separately.
bool usablePart(const std::string& part) {
    return !part.empty() && part != "." && part != ".." && part.find('\0') == std::string::npos;
}

// A folder may have several levels ("a/b"); none of them may climb out of the data folder.
bool usableFolder(const std::string& folder) {
    if (folder.empty() || folder.front() == '/')
        return false;
    std::stringstream parts(folder);
    std::string part;
    // An empty level is refused, so "a//b" fails, while "a/" passes because getline yields nothing
    // after the last slash.
    while (std::getline(parts, part, '/'))
        if (!usablePart(part))
            return false;
    return true;
}

std::string errorText() {
    return std::strerror(errno);
}

std::string timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char buffer[32];
    std::strftime(buffer, sizeof buffer, "%Y%m%d-%H%M%S", &utc);
    return buffer;
}

}  // namespace

std::string FlxSave::dataHome() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is ignored, as the XDG base directory rules require. Without HOME
    // the path starts at the working directory.
    if (xdg && *xdg == '/')
        return xdg;
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : ".") + "/.local/share";
}

bool FlxSave::bind(const std::string& name, const std::string& folder) {
    // Runs before the checks, so a refused bind leaves the save unbound with empty data even if
    // another was open; unflushed changes to that one are lost.
    unbind();
    const std::string& chosenFolder = folder.empty() ? defaultFolder : folder;
    if (!usablePart(name) || name.find('/') != std::string::npos || !usableFolder(chosenFolder) ||
        !usableFolder(company)) {
        TRACE("FlxSave: cannot bind the save \"" + name + "\" in the folder \"" + chosenFolder +
              "\"");
        return false;
    }
    name_ = name;
    folder_ = dataHome() + "/" + company + "/" + chosenFolder;
    file_ = folder_ + "/" + name + ".json";
    bound_ = true;
    data = Dynamic::object();

    std::error_code error;
    // No file yet is a normal first use: the save is bound and data stays empty.
    if (!fs::exists(file_, error))
        return true;

    std::string problem;
    std::ifstream in(file_, std::ios::binary);
    if (!in) {
        problem = "it cannot be opened";
    } else {
        std::stringstream text;
        text << in.rdbuf();
        try {
            Dynamic loaded = haxe::Json::parse(text.str());
            if (loaded.isObject())
                data = loaded;
            else
                problem = "it holds " + std::string(loaded.typeName()) + ", not an object";
        } catch (const haxe::JsonError& e) {
            problem = e.what();
        }
    }
    if (problem.empty())
        return true;

    // Keep the unreadable file for the player, under a name no later flush writes to.
    std::string aside = file_ + ".unreadable-" + timestamp();
    // The timestamp has one-second resolution, so a second file set aside in that second gets
    // "-2", the next "-3"; rename would otherwise replace the earlier one.
    for (int n = 2; fs::exists(aside, error); ++n)
        aside = file_ + ".unreadable-" + timestamp() + "-" + std::to_string(n);
    if (std::rename(file_.c_str(), aside.c_str()) == 0) {
        TRACE("FlxSave: the save " + file_ + " could not be read (" + problem +
              "); it was kept as " + aside + " and the save starts empty");
    } else {
        TRACE("FlxSave: the save " + file_ + " could not be read (" + problem +
              ") nor moved aside (" + errorText() +
              "); it starts empty and will not be written over");
        writeBlocked_ = true;
    }
    return true;
}

bool FlxSave::flush() {
    if (!bound_) {
        TRACE("FlxSave: flush of an unbound save");
        return false;
    }
    if (writeBlocked_) {
        TRACE("FlxSave: not writing " + file_ +
              ": it holds an unreadable save that could not be "
              "moved aside");
        return false;
    }
    if (!data.isObject()) {
        TRACE("FlxSave: not writing " + file_ + ": its data is " + std::string(data.typeName()) +
              ", not an object");
        return false;
    }
    std::error_code error;
    // Reports no error when the folders already exist.
    fs::create_directories(folder_, error);
    if (error) {
        TRACE("FlxSave: could not create the folder " + folder_ + ": " + error.message());
        return false;
    }
    std::string text;
    try {
        text = haxe::Json::stringify(data, "\t", true);
    } catch (const haxe::JsonError& e) {
        // The file on disk stays as it was: better the last good save than one no load reads.
        TRACE("FlxSave: not writing " + file_ + ": " + e.what());
        return false;
    }
    text += '\n';

    std::string problem;
    if (!sys::io::FileReplacement::write(file_, text, problem)) {
        TRACE("FlxSave: could not write " + file_ + ": " + problem);
        return false;
    }
    return true;
}

void FlxSave::erase() {
    data = Dynamic::object();
    // data is emptied in either case, but a blocked file stays on disk, since it is the save that
    // could not be moved aside.
    if (!bound_ || writeBlocked_)
        return;
    std::error_code error;
    fs::remove(file_, error);
}

bool FlxSave::close() {
    // unbind runs even when the flush fails, so the data is gone then; call flush first if a
    // failure must be handled.
    bool ok = bound_ ? flush() : false;
    unbind();
    return ok;
}

void FlxSave::unbind() {
    bound_ = false;
    writeBlocked_ = false;
    name_.clear();
    folder_.clear();
    file_.clear();
    data = Dynamic::object();
}

}  // namespace flixel::util
