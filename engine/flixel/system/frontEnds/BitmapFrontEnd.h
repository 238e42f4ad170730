#pragma once
// The engine's cache of graphics by key (FlxG::bitmap). A state switch clears every graphic
// that is not `persist`; sprites still showing one keep it alive through shared ownership.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace openfl::display {
class BitmapData;
}

namespace flixel::graphics {
class FlxGraphic;
}

namespace flixel::system::frontEnds {

class BitmapFrontEnd {
public:
    using Graphic = std::shared_ptr<flixel::graphics::FlxGraphic>;

    Graphic get(const std::string& key) const;
    bool checkCache(const std::string& key) const { return get(key) != nullptr; }
    // Stores a graphic under its key (replacing what was there).
    void addGraphic(const Graphic& graphic);
    // A solid-colour graphic, cached under "<w>x<h>:<color>" (or `key`); unique makes a new one.
    Graphic create(int width, int height, uint32_t color, bool unique = false,
                   const std::string& key = "");

    void remove(const Graphic& graphic);
    void removeByKey(const std::string& key);
    void removeKey(const std::string& key) { graphics_.erase(key); }
    // Drops every graphic that is not persistent.
    void clearCache();
    // Drops the non-persistent graphics nothing else holds.
    void clearUnused();
    // Forgets everything, persistent graphics included.
    void reset() { graphics_.clear(); }

    std::vector<std::string> keys() const;
    // `base`, or base + "1", "2", ... when that key is taken.
    std::string getUniqueKey(const std::string& base = "pixels") const;
    // A new key for a bitmap that came without one.
    std::string keyForBitmap();
    // The key of the cached graphic of that bitmap ("" when none).
    std::string findKeyForBitmap(const openfl::display::BitmapData* bitmap) const;

private:
    std::map<std::string, Graphic> graphics_;
    uint64_t nextBitmapKey_ = 0;
};

}  // namespace flixel::system::frontEnds
