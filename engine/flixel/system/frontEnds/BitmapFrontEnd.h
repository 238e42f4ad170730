#pragma once
// The engine's cache of graphics by key (FlxG::bitmap). A state switch clears every graphic
// that is not `persist`; sprites still showing one keep it alive through shared ownership.
//
// Every lookup is a hash look-up, never a walk: graphics by key, keys by bitmap identity, and
// the next suffix to try for each base of a unique key. Loading thousands of graphics (a
// texture-atlas character makes one per frame) stays linear.

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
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
    void removeKey(const std::string& key) { removeByKey(key); }
    // Drops every graphic that is not persistent.
    void clearCache();
    // Drops the non-persistent graphics nothing else holds.
    void clearUnused();
    // Forgets everything, persistent graphics included.
    void reset();

    // Every cached key, in no particular order.
    std::vector<std::string> keys() const;
    // `base` when free, else base + a number ("1", "2", ...) that no cached graphic uses.
    std::string getUniqueKey(const std::string& base = "pixels") const;
    // A new key for a bitmap that came without one.
    std::string keyForBitmap();
    // The key of a cached graphic of that bitmap ("" when none).
    std::string findKeyForBitmap(const openfl::display::BitmapData* bitmap) const;

private:
    void indexBitmap(const std::string& key, const Graphic& graphic);
    void unindexBitmap(const std::string& key, const Graphic& graphic);
    template <class Pred>
    void eraseWhere(Pred pred);

    std::unordered_map<std::string, Graphic> graphics_;
    // Keys of the cached graphics of each bitmap, oldest first (one bitmap may be cached under
    // several keys).
    std::unordered_map<const openfl::display::BitmapData*, std::vector<std::string>> byBitmap_;
    // Per base key, the suffix after the last one handed out: the next search starts there.
    mutable std::unordered_map<std::string, uint64_t> nextSuffix_;
    uint64_t nextBitmapKey_ = 0;
};

}  // namespace flixel::system::frontEnds
