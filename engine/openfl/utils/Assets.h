#pragma once
// The display layer's view of the asset system: the same libraries as lime::utils::Assets,
// with images handed out as BitmapData and a cache of bitmap data of its own.

#include <lime/utils/AssetLibrary.h>
#include <openfl/display/BitmapData.h>
#include <openfl/media/Sound.h>
#include <openfl/utils/AssetType.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace openfl::utils {

/** Bitmap data and sounds (later fonts) kept by identifier. */
class AssetCache {
public:
    bool enabled = true;

    std::shared_ptr<openfl::display::BitmapData> getBitmapData(const std::string& id) const;
    bool hasBitmapData(const std::string& id) const;
    void setBitmapData(const std::string& id, std::shared_ptr<openfl::display::BitmapData> data);
    /** True when an entry was removed. */
    bool removeBitmapData(const std::string& id);
    std::shared_ptr<openfl::media::Sound> getSound(const std::string& id) const;
    bool hasSound(const std::string& id) const { return sounds_.count(id) != 0; }
    void setSound(const std::string& id, std::shared_ptr<openfl::media::Sound> sound);
    /** True when an entry was removed. */
    bool removeSound(const std::string& id) { return sounds_.erase(id) != 0; }
    /** Drops every entry whose identifier starts with `prefix` (everything for ""). */
    void clear(std::string_view prefix = "");

private:
    std::map<std::string, std::shared_ptr<openfl::display::BitmapData>> bitmapData_;
    std::map<std::string, std::shared_ptr<openfl::media::Sound>> sounds_;
};

class Assets {
public:
    static inline AssetCache cache;

    static bool exists(const std::string& id);
    static bool exists(const std::string& id, AssetType type);
    static std::optional<std::string> getText(const std::string& id);
    /** The image of `id` as transparent bitmap data; null (with a log line) when missing. */
    static std::shared_ptr<openfl::display::BitmapData> getBitmapData(const std::string& id,
                                                                      bool useCache = true);
    /** The sound of `id` (a SOUND or MUSIC asset), decoded once while cached; null (with a
     *  log line) when missing or not Ogg Vorbis. getMusic is the same for music. */
    static std::shared_ptr<openfl::media::Sound> getSound(const std::string& id,
                                                          bool useCache = true);
    static std::shared_ptr<openfl::media::Sound> getMusic(const std::string& id,
                                                          bool useCache = true) {
        return getSound(id, useCache);
    }

    static bool hasLibrary(const std::string& name);
    static std::shared_ptr<lime::utils::AssetLibrary> getLibrary(const std::string& name);
    /** Synchronous: see lime::utils::Assets::loadLibrary. */
    static std::shared_ptr<lime::utils::AssetLibrary> loadLibrary(const std::string& name);
};

}  // namespace openfl::utils
