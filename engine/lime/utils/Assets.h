#pragma once
// The process-wide asset system: libraries by name, the manifest path of each library, and
// look-ups by identifier.
//
// Identifiers: "assets/<file>" belongs to the "default" library (also called "preload");
// "<library>:<rest>" belongs to the library named before the first ':'. An identifier that is
// absolute or holds a ".." step is refused with a log line, whatever the libraries list.
//
//   lime::utils::Assets::libraryPaths["shared"] = root + "manifest/shared.json";
//   auto shared = lime::utils::Assets::loadLibrary("shared");
//   auto text = lime::utils::Assets::getText("shared:assets/shared/data/x.txt");

#include <lime/graphics/Image.h>
#include <lime/media/AudioBuffer.h>
#include <lime/utils/AssetLibrary.h>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lime::utils {

/** Decoded assets kept by identifier. */
class AssetCache {
public:
    bool enabled = true;
    std::map<std::string, std::shared_ptr<lime::graphics::Image>> image;
    std::map<std::string, std::shared_ptr<lime::media::AudioBuffer>> audio;

    /** Drops every entry whose identifier starts with `prefix` (everything for ""). */
    void clear(std::string_view prefix = "");
};

class Assets {
public:
    /** Library name -> manifest file. An entry of the same name is replaced by assignment. */
    static inline std::map<std::string, std::string> libraryPaths;
    static inline AssetCache cache;

    /** The folder that holds manifest/ and assets/, ending in '/': by default the folder of the
     *  running program (from /proc/self/exe). */
    static std::string rootPath();
    /** Replaces the root (tests point it at a fixture); "" restores the default. A missing
     *  trailing '/' is added. */
    static void setRootPath(const std::string& path);

    /** The registered library of that name ("preload" means "default"); null when none. */
    static std::shared_ptr<AssetLibrary> getLibrary(const std::string& name);
    static bool hasLibrary(const std::string& name) { return getLibrary(name) != nullptr; }
    /** Registers (or, with null, removes) a library under a name. */
    static void registerLibrary(const std::string& name, std::shared_ptr<AssetLibrary> library);
    /** Removes the library and its cached images. */
    static void unloadLibrary(const std::string& name);

    /**
     * Loads a library now: the one already registered, else the manifest at libraryPaths[name]
     * (its root is the manifest's folder), registered under the name. Null and a log line when
     * the name has no path or its manifest cannot be read.
     */
    static std::shared_ptr<AssetLibrary> loadLibrary(const std::string& name);

    /** Whether an asset of `id` exists; with a type, one that serves it (assetTypeServes). */
    static bool exists(const std::string& id);
    static bool exists(const std::string& id, AssetType type);
    /** The file on disk of `id`; "" when no library lists it. */
    static std::string getPath(const std::string& id);
    static std::optional<std::vector<uint8_t>> getBytes(const std::string& id);
    static std::optional<std::string> getText(const std::string& id);
    /** The decoded image of `id`, through the cache when useCache (and the cache is enabled). */
    static std::shared_ptr<lime::graphics::Image> getImage(const std::string& id,
                                                           bool useCache = true);
    /** The decoded sound of `id` (a SOUND or MUSIC asset), through the cache when useCache (and
     *  the cache is enabled); null (with a log line) when missing or not Ogg Vorbis. */
    static std::shared_ptr<lime::media::AudioBuffer> getAudioBuffer(const std::string& id,
                                                                    bool useCache = true);

    /** Library name and file part of an identifier: "shared:assets/x" -> {"shared",
     *  "assets/x"}; an identifier without ':' gives {"default", id}. */
    static std::pair<std::string, std::string> splitId(const std::string& id);

    /**
     * Whether a relative path stays below its folder: not empty, not absolute, no ".." step,
     * no NUL. Names read from data files are checked with this before they meet the disk.
     */
    static bool isSafeRelativePath(std::string_view path);
    /** rootPath() + path when the path is safe; nothing (and a log line) otherwise. For files
     *  read straight from the asset folders, such as charts. */
    static std::optional<std::string> resolveInRoot(std::string_view path);
    /**
     * The file on disk a path of the game's data names, whatever the folder the game was
     * started from: an absolute path (a file the player picked) as it is; a library identifier
     * ("<library>:assets/...", no '/' before the ':') as that library lists it; any other path
     * below the asset root (resolveInRoot). Nothing when there is no such file, when no library
     * lists the identifier, or when the path would leave the asset folders (with a log line).
     */
    static std::optional<std::string> dataFile(std::string_view path);

    /** Forgets every library, path and cached image, and the root override (for tests). */
    static void reset();

private:
    struct Lookup {
        std::shared_ptr<AssetLibrary> library;
        std::string key;  // the identifier as the library lists it
    };
    /** The library of a safe identifier; no library (with a log line when unsafe) otherwise. */
    static Lookup lookup(const std::string& id);
    static inline std::map<std::string, std::shared_ptr<AssetLibrary>> libraries_;
    static inline std::string rootOverride_;
};

}  // namespace lime::utils
