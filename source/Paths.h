#pragma once
// Asset identifiers and paths. A short key ("menuBG", "data/<song>/<chart>.json") becomes an
// identifier of the asset libraries by fixed folder rules, looked up in the current level's
// library first, then in "shared", then in the default folder.

#include <openfl/utils/AssetType.h>

#include <optional>
#include <string>
#include <vector>

class Paths {
public:
    static inline const std::string SOUND_EXT = "ogg";
    static inline const std::string VIDEO_EXT = "mp4";

    // Level library searched first by getPath; lower case; changed only by setCurrentLevel.
    static std::optional<std::string> currentLevel;
    // Content folder of the week or song in play.
    static std::string currentModDirectory;
    // Identifiers the cache clean-ups never release.
    static std::vector<std::string> dumpExclusions;

    static void setCurrentLevel(const std::string& name);

    // The identifier of a file: the library's form when a library is given, else the current
    // level's or the shared library's when they hold it, else "assets/<file>".
    static std::string getPath(const std::string& file, openfl::utils::AssetType type,
                               const std::optional<std::string>& library = std::nullopt);
    // "assets/<file>" for no library, "preload" or "default"; "<lib>:assets/<lib>/<file>" else.
    static std::string getLibraryPath(const std::string& file,
                                      const std::optional<std::string>& library = "preload");

    static std::string preloadPath(const std::string& file = "");
    static std::string dataTextPath(const std::string& key,
                                    const std::optional<std::string>& library = std::nullopt);
    static std::string dataJsonPath(const std::string& key,
                                    const std::optional<std::string>& library = std::nullopt);
    static std::string fontPath(const std::string& key);
    static std::string video(const std::string& key);

    // The text of the TEXT asset getPath gives for the key, through the asset libraries; null
    // when there is none.
    static std::optional<std::string> getTextFromFile(const std::string& key);
    // Whether any asset is registered under the identifier getPath gives for key and type.
    static bool assetExists(const std::string& key, openfl::utils::AssetType type);

    // The file and folder form of a song or difficulty name: spaces become "-", then the first
    // of ~&\;:<># becomes "-" and the first of .,'"%?! is dropped (only the first of each: older
    // file names depend on it), then lower case.
    static std::string toSongPath(const std::string& name);
    static std::string formatToSongPath(const std::string& name) { return toSongPath(name); }

    // Whether a name taken from a data file can stand as one path component: no separators,
    // no "." or "..", no NUL. Logs the rejection with what the name was for.
    static bool isSafeAssetName(const std::string& name, const std::string& what);
};
