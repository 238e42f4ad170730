#pragma once
// Asset identifiers and paths. A short key ("menuBG", "data/<song>/<chart>.json") becomes an
// identifier of the asset libraries by fixed folder rules, looked up in the current level's
// library first, then in "shared", then in the default folder.
//
// Paths also keeps the graphics it loaded itself, outside the engine's caches, and lets them go
// when a screen starts: clearStoredMemory forgets what was asked for since the previous clear
// (and drops the engine's own cached bitmaps), then clearUnusedMemory destroys every tracked
// graphic not asked for again in between, except the exclusion list. A sprite still showing a
// destroyed graphic keeps its pixels: they go with their last holder.

#include <openfl/utils/AssetType.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flixel::graphics {
class FlxGraphic;
namespace frames {
class FlxAtlasFrames;
}
}  // namespace flixel::graphics
namespace openfl::media {
class Sound;
}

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

    // Every identifier handed out by returnGraphic and returnSound since the last
    // clearStoredMemory, one entry per request.
    static std::vector<std::string> localTrackedAssets;
    // Graphics loaded by returnGraphic, by identifier (library prefix included).
    static std::map<std::string, std::shared_ptr<flixel::graphics::FlxGraphic>>
        currentTrackedAssets;
    // Sounds loaded by returnSound, by identifier without its library prefix.
    static std::map<std::string, std::shared_ptr<openfl::media::Sound>> currentTrackedSounds;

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

    // The graphic of "images/<key>.png" (by getPath): loaded once, persistent and kept out of
    // the engine's bitmap cache, then handed out from currentTrackedAssets. Null, with a log
    // line, when the image is missing.
    static std::shared_ptr<flixel::graphics::FlxGraphic> returnGraphic(
        const std::string& key, const std::optional<std::string>& library = std::nullopt);
    // The image identifier returnGraphic(key) loads and tracks.
    static std::string imageId(const std::string& key,
                               const std::optional<std::string>& library = std::nullopt);

    // The same by image identifier (getPath's): null, with the asset system's log line, when
    // no library lists it or it cannot be read.
    static std::shared_ptr<flixel::graphics::FlxGraphic> trackedGraphic(const std::string& id);

    // Frames of a sprite sheet: the graphic returnGraphic(key, library) gives, cut by the
    // sparrow XML at "images/<key>.xml" or the packer text at "images/<key>.txt" (by getPath).
    // Null, with a log line, when the image or the description is missing.
    static std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames> sparrowFrames(
        const std::string& key, const std::optional<std::string>& library = std::nullopt);
    static std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames> packerFrames(
        const std::string& key, const std::optional<std::string>& library = std::nullopt);

    // The sound of "<folder>/<key>.ogg" (by getPath): decoded once and handed out from
    // currentTrackedSounds; songs are read from the "songs" library. Null when the sound is
    // missing or unreadable (the asset system logs why); a null sound is not kept, so a later
    // request tries again.
    static std::shared_ptr<openfl::media::Sound> returnSound(
        const std::string& folder, const std::string& key,
        const std::optional<std::string>& library = std::nullopt);
    static std::shared_ptr<openfl::media::Sound> sound(
        const std::string& key, const std::optional<std::string>& library = std::nullopt);
    static std::shared_ptr<openfl::media::Sound> musicSound(
        const std::string& key, const std::optional<std::string>& library = std::nullopt);
    // A song's instrumental and voice tracks: "songs/<song path>/Inst" and ".../Voices".
    static std::shared_ptr<openfl::media::Sound> instSound(const std::string& song);
    static std::shared_ptr<openfl::media::Sound> voicesSound(const std::string& song);

    // Start decoding what returnGraphic(key, library) or returnSound(folder, key, library)
    // will load, on a worker thread, unless it is loaded already; that call then takes the
    // decoded result instead of decoding in its frame (lime::utils::AssetPreloads).
    static void preloadGraphic(const std::string& key,
                               const std::optional<std::string>& library = std::nullopt);
    static void preloadSound(const std::string& folder, const std::string& key,
                             const std::optional<std::string>& library = std::nullopt);

    // Destroys the tracked graphics not requested since the last clearStoredMemory, except
    // the excluded identifiers.
    static void clearUnusedMemory();
    // Drops the engine's cached bitmaps that Paths does not track and the tracked sounds not
    // requested since the last call, then forgets the requests.
    static void clearStoredMemory();

    // The file and folder form of a song or difficulty name: spaces become "-", then the first
    // of ~&\;:<># becomes "-" and the first of .,'"%?! is dropped (only the first of each: older
    // file names depend on it), then lower case.
    static std::string toSongPath(const std::string& name);
    static std::string formatToSongPath(const std::string& name) { return toSongPath(name); }

    // Whether a name taken from a data file can stand as one path component: no separators,
    // no "." or "..", no NUL. Logs the rejection with what the name was for.
    static bool isSafeAssetName(const std::string& name, const std::string& what);
    // Whether a key taken from a data file can stand below an asset folder: names joined by
    // "/", each one non-empty and safe as above. Logs the rejection likewise.
    static bool isSafeAssetKey(const std::string& key, const std::string& what);
};
