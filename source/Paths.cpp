/*
 * Turns short asset keys into full identifiers and keeps the graphics and sounds loaded through
 * them in two maps. Identifiers depend on the current level, so setCurrentLevel has to come before
 * the lookups that should see it. Each graphic or sound handed out is also noted in
 * localTrackedAssets, the list both clears consult. The clears work as a pair: clearStoredMemory
 * empties that list, the next state requests what it needs, and clearUnusedMemory then drops the
 * graphics nobody asked for.
 */
#include "Paths.h"

#include <Log.h>
#include <StringTools.h>
#include <flixel/FlxG.h>
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <lime/utils/AssetPreloads.h>
#include <lime/utils/Assets.h>
#include <openfl/display/BitmapData.h>
#include <openfl/media/Sound.h>
#include <openfl/utils/Assets.h>

#include <process/ProcessReset.h>
#include <algorithm>

// Identifiers requested since the last clearStoredMemory, images and sounds together. Duplicates
// are normal, as the list is only searched.
std::vector<std::string> Paths::localTrackedAssets;
// Keyed by the full identifier, library prefix included, unlike the sounds below, whose keys have
// the prefix cut off.
std::map<std::string, std::shared_ptr<flixel::graphics::FlxGraphic>> Paths::currentTrackedAssets;
std::map<std::string, std::shared_ptr<openfl::media::Sound>> Paths::currentTrackedSounds;
std::optional<std::string> Paths::currentLevel;
std::string Paths::currentModDirectory;
// The menu music and the pause tracks by the names the game plays them under ("menumusic",
// and the pause setting "Coffee Break" in path form), so a clear never drops a playing track.
std::vector<std::string> Paths::dumpExclusions = {
    "assets/music/menumusic." + SOUND_EXT,
    "assets/shared/music/brunch." + SOUND_EXT,
    "assets/shared/music/coffee-break." + SOUND_EXT,
    "assets/images/transition.png",
    "assets/sounds/transClose.ogg",
    "assets/sounds/transOpen.ogg",
};

namespace {

bool contains(const std::vector<std::string>& list, const std::string& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// "<library>:assets/<library>/<file>", whatever the library is called.
std::string libraryForm(const std::string& file, const std::string& library) {
    // For example "images/a.png" in "shared" gives "shared:assets/shared/images/a.png".
    return library + ":assets/" + library + "/" + file;
}

}  // namespace

void Paths::setCurrentLevel(const std::string& name) {
    // Lower case, so that "Shared" is still recognised by the comparison in getPath.
    currentLevel = strings::lowerCase(name);
}

std::string Paths::getPath(const std::string& file, openfl::utils::AssetType type,
                           const std::optional<std::string>& library) {
    // A library named by the caller is final: the path is built without checking that the file
    // exists and without falling back to another library.
    if (library) {
        return getLibraryPath(file, library);
    }
    // The level's own library goes first, so its file wins over a shared one of the same name. If
    // neither has the file, the plain assets path is returned unchecked, and callers have to cope
    // with a missing file.
    if (currentLevel) {
        if (*currentLevel != "shared") {
            std::string levelPath = libraryForm(file, *currentLevel);
            if (openfl::utils::Assets::exists(levelPath, type)) {
                return levelPath;
            }
        }
        std::string sharedPath = libraryForm(file, "shared");
        if (openfl::utils::Assets::exists(sharedPath, type)) {
            return sharedPath;
        }
    }
    return preloadPath(file);
}

std::string Paths::getLibraryPath(const std::string& file,
                                  const std::optional<std::string>& library) {
    if (!library || *library == "preload" || *library == "default") {
        return preloadPath(file);
    }
    return libraryForm(file, *library);
}

std::string Paths::preloadPath(const std::string& file) {
    return "assets/" + file;
}

std::string Paths::dataTextPath(const std::string& key, const std::optional<std::string>& library) {
    return getPath("data/" + key + ".txt", openfl::utils::AssetType::TEXT, library);
}

std::string Paths::dataJsonPath(const std::string& key, const std::optional<std::string>& library) {
    return getPath("data/" + key + ".json", openfl::utils::AssetType::TEXT, library);
}

std::string Paths::fontPath(const std::string& key) {
    return "assets/fonts/" + key;
}

std::string Paths::video(const std::string& key) {
    return "assets/videos/" + key + "." + VIDEO_EXT;
}

std::optional<std::string> Paths::getTextFromFile(const std::string& key) {
    // The optional is passed on as the asset system gives it, so callers must test it before use.
    return lime::utils::Assets::getText(getPath(key, openfl::utils::AssetType::TEXT));
}

bool Paths::assetExists(const std::string& key, openfl::utils::AssetType type) {
    return openfl::utils::Assets::exists(getPath(key, type));
}

namespace {

// The identifier returnSound tracks a sound under, and the one it loads it by.
struct SoundIds {
    std::string tracked, load;
};

SoundIds soundIds(const std::string& folder, const std::string& key,
                  const std::optional<std::string>& library) {
    const std::string full = Paths::getPath(folder + "/" + key + "." + Paths::SOUND_EXT,
                                            openfl::utils::AssetType::SOUND, library);
    // Cutting the library prefix turns "shared:assets/shared/music/x" into
    // "assets/shared/music/x", the form in which dumpExclusions lists the shared tracks; with the
    // prefix left on, those entries would not match.
    const std::size_t colon = full.find(':');
    // Songs live in their own library whatever the level says.
    return {colon == std::string::npos ? full : full.substr(colon + 1),
            folder == "songs" ? "songs:" + full : full};
}

}  // namespace

std::string Paths::imageId(const std::string& key, const std::optional<std::string>& library) {
    return getPath("images/" + key + ".png", openfl::utils::AssetType::IMAGE, library);
}

void Paths::preloadGraphic(const std::string& key, const std::optional<std::string>& library) {
    const std::string id = imageId(key, library);
    // Asks under the identifier returnGraphic will work out later, which holds only while the
    // level stays the same. A graphic already tracked needs no decoding.
    if (!currentTrackedAssets.count(id))
        lime::utils::AssetPreloads::requestImage(id);
}

void Paths::preloadSound(const std::string& folder, const std::string& key,
                         const std::optional<std::string>& library) {
    const SoundIds ids = soundIds(folder, key, library);
    // The map is searched by the tracked form but the request uses the load form, the same pair
    // returnSound uses.
    if (!currentTrackedSounds.count(ids.tracked))
        lime::utils::AssetPreloads::requestSound(ids.load);
}

std::shared_ptr<flixel::graphics::FlxGraphic> Paths::returnGraphic(
    const std::string& key, const std::optional<std::string>& library) {
    const std::string id = imageId(key, library);
    // Checked here so that a wrong key leaves a trace; the caller gets null and nothing is
    // tracked.
    if (!openfl::utils::Assets::exists(id, openfl::utils::AssetType::IMAGE)) {
        TRACE("NOOOO: " + key + " -> " + id + " is returning null!");
        return nullptr;
    }
    return trackedGraphic(id);
}

std::shared_ptr<flixel::graphics::FlxGraphic> Paths::trackedGraphic(const std::string& id) {
    // Only the first request decodes the image; later ones share the same graphic. A failed load
    // is not remembered, so the next request tries again.
    auto tracked = currentTrackedAssets.find(id);
    if (tracked == currentTrackedAssets.end()) {
        // Read past the asset system's cache and keep the graphic out of the engine's, so that
        // only the clears below decide when it goes.
        auto image = lime::utils::Assets::getImage(id, false);
        if (!image)
            return nullptr;  // missing or unreadable: the image loader said why
        auto bitmap = std::make_shared<openfl::display::BitmapData>(
            image->width(), image->height(), std::move(image->mutablePixels()), true);
        bitmap->setSourceAsset(id);
        auto graphic = flixel::graphics::FlxGraphic::fromBitmapData(bitmap, false, "", false);
        if (!graphic)
            return nullptr;
        graphic->persist = true;
        tracked = currentTrackedAssets.emplace(id, std::move(graphic)).first;
    }
    // Noted on every request, not just the first: a graphic kept from an earlier state has to be
    // listed again, or clearUnusedMemory would drop it while the new state uses it.
    localTrackedAssets.push_back(id);
    return tracked->second;
}

std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames> Paths::sparrowFrames(
    const std::string& key, const std::optional<std::string>& library) {
    // Image and description are looked up separately, so each may come from a different library,
    // for instance a level's image with the shared .xml. A missing image is passed on as null.
    return flixel::graphics::frames::FlxAtlasFrames::fromSparrow(
        returnGraphic(key, library),
        getPath("images/" + key + ".xml", openfl::utils::AssetType::TEXT, library));
}

std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames> Paths::packerFrames(
    const std::string& key, const std::optional<std::string>& library) {
    return flixel::graphics::frames::FlxAtlasFrames::fromSpriteSheetPacker(
        returnGraphic(key, library),
        getPath("images/" + key + ".txt", openfl::utils::AssetType::TEXT, library));
}

std::shared_ptr<openfl::media::Sound> Paths::returnSound(
    const std::string& folder, const std::string& key, const std::optional<std::string>& library) {
    const auto [tracked, loadId] = soundIds(folder, key, library);
    auto found = currentTrackedSounds.find(tracked);
    if (found == currentTrackedSounds.end()) {
        // The asset system is told not to cache the buffer, which leaves currentTrackedSounds as
        // the place the sound is kept. When no sound can be made, the map stays unchanged and the
        // caller gets null.
        auto made = openfl::media::Sound::fromAudioBuffer(
            lime::utils::Assets::getAudioBuffer(loadId, false));
        if (made)
            found = currentTrackedSounds.emplace(tracked, std::move(made)).first;
    }
    // The name is noted even when loading failed; the entry then simply matches nothing in the
    // map.
    localTrackedAssets.push_back(tracked);
    return found == currentTrackedSounds.end() ? nullptr : found->second;
}

std::shared_ptr<openfl::media::Sound> Paths::sound(const std::string& key,
                                                   const std::optional<std::string>& library) {
    return returnSound("sounds", key, library);
}

std::shared_ptr<openfl::media::Sound> Paths::musicSound(const std::string& key,
                                                        const std::optional<std::string>& library) {
    return returnSound("music", key, library);
}

std::shared_ptr<openfl::media::Sound> Paths::instSound(const std::string& song) {
    // "Dad Battle" is looked up as "songs/dad-battle/Inst" plus the sound extension.
    return returnSound("songs", toSongPath(song) + "/Inst");
}

std::shared_ptr<openfl::media::Sound> Paths::voicesSound(const std::string& song) {
    return returnSound("songs", toSongPath(song) + "/Voices");
}

// Call it after the new state has loaded its graphics. Run straight after clearStoredMemory, with
// nothing requested in between, it would drop every loaded graphic that dumpExclusions does not
// name.
void Paths::clearUnusedMemory() {
    // Decoded ahead and never asked for: not kept past the state that wanted them.
    lime::utils::AssetPreloads::clear();
    for (auto it = currentTrackedAssets.begin(); it != currentTrackedAssets.end();) {
        // A reference into the map entry, valid only until the erase below, so both caches are
        // cleared by this identifier first.
        const std::string& id = it->first;
        if (contains(localTrackedAssets, id) || contains(dumpExclusions, id) || !it->second) {
            ++it;
            continue;
        }
        openfl::utils::Assets::cache.removeBitmapData(id);
        flixel::FlxG::bitmap.removeByKey(id);
        // Destroys the graphic even if a sprite still holds a pointer to it, so whatever stays on
        // screen must have been requested since the last clearStoredMemory.
        it->second->destroy();
        it = currentTrackedAssets.erase(it);
    }
    // Memory is returned as the last holders let go; there is no collector to run.
}

// Drops the graphics the engine cached on its own and the sounds not requested since the previous
// call. Tracked graphics are left for clearUnusedMemory, which can tell whether the next state
// wants them again.
void Paths::clearStoredMemory() {
    for (const std::string& key : flixel::FlxG::bitmap.keys()) {
        auto graphic = flixel::FlxG::bitmap.get(key);
        if (!graphic || currentTrackedAssets.count(key))
            continue;
        openfl::utils::Assets::cache.removeBitmapData(key);
        flixel::FlxG::bitmap.removeByKey(key);
        graphic->destroy();
    }
    for (auto it = currentTrackedSounds.begin(); it != currentTrackedSounds.end();) {
        const std::string& key = it->first;
        // A sound outlives one clear after its last request: played in state A, it is kept by the
        // clear on entering B, and goes on entering C if B never asked for it.
        if (key.empty() || contains(localTrackedAssets, key) || contains(dumpExclusions, key)) {
            ++it;
            continue;
        }
        lime::utils::Assets::cache.clear(key);
        it = currentTrackedSounds.erase(it);
    }
    // Must come after the sound loop, which still reads the list; emptied earlier, it would
    // protect no sound but the excluded ones.
    localTrackedAssets = {};
    openfl::utils::Assets::cache.clear("songs");
}

// "Don't Stop! Now" becomes "dont-stop!-now": every space turns into a hyphen, but only the
// apostrophe, the first mark of its class, is removed and the "!" stays. Changing this would
// rename the folders songs are looked up in.
std::string Paths::toSongPath(const std::string& name) {
    std::string path = name;
    for (char& c : path) {
        if (c == ' ') {
            c = '-';
        }
    }
    // Only the first match of each class: the names of existing chart files were made so.
    std::size_t hyphenAt = path.find_first_of("~&\\;:<>#");
    if (hyphenAt != std::string::npos) {
        path[hyphenAt] = '-';
    }
    std::size_t dropAt = path.find_first_of(".,'\"%?!");
    if (dropAt != std::string::npos) {
        path.erase(dropAt, 1);
    }
    return strings::lowerCase(path);
}

bool Paths::isSafeAssetName(const std::string& name, const std::string& what) {
    // The explicit length of 3 keeps the zero character in the search set; built from the literal
    // alone, the string would end before it.
    bool safe = name != "." && name != ".." &&
                name.find_first_of(std::string("/\\\0", 3)) == std::string::npos;
    if (!safe) {
        TRACE("Refusing " + what + " name \"" + name + "\": it would leave the asset folders");
    }
    return safe;
}

// Checks a key part by part, so "a/b" passes while "a/../b" is refused for its middle part. An
// empty key, a leading or trailing slash and a doubled slash all produce an empty part and are
// refused too.
bool Paths::isSafeAssetKey(const std::string& key, const std::string& what) {
    std::size_t start = 0;
    while (true) {
        const std::size_t slash = key.find('/', start);
        // On the last part slash is npos, and substr cuts the oversized count down to the end of
        // the key.
        const std::string part = key.substr(start, slash - start);
        // Tested here because isSafeAssetName lets an empty name through.
        if (part.empty()) {
            TRACE("Refusing " + what + " \"" + key + "\": it has an empty path part");
            return false;
        }
        if (!isSafeAssetName(part, what))
            return false;
        if (slash == std::string::npos)
            return true;
        start = slash + 1;
    }
}

// Paths caches what a level loaded and remembers the level and mod folder it looks in.
BVP_PROCESS_RESET(Paths, [exclusions = Paths::dumpExclusions] {
    Paths::currentLevel.reset();
    Paths::currentModDirectory.clear();
    // Goes back to the list captured when the reset was registered, so exclusions added while
    // running are forgotten.
    Paths::dumpExclusions = exclusions;
    Paths::localTrackedAssets.clear();
    // Unlike the clears above, this only lets go of the map's share of each graphic and does not
    // call destroy().
    Paths::currentTrackedAssets.clear();
    Paths::currentTrackedSounds.clear();
});
