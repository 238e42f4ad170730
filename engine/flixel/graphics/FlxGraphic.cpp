/*
 * Wraps bitmaps in keyed graphics and shares them through the cache at FlxG::bitmap. Both factory
 * functions look in the cache first unless a unique graphic is asked for, and otherwise make a
 * graphic and add it when cache is set. useCount and destroy compare the cache entry with this
 * object, since a graphic may be uncached or share its key with another one.
 */
#include <flixel/graphics/FlxGraphic.h>

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/graphics/frames/FlxFramesCollection.h>
#include <openfl/utils/Assets.h>

namespace flixel::graphics {

FlxGraphic::FlxGraphic(std::string key, std::shared_ptr<openfl::display::BitmapData> bitmap,
                       bool persist)
    : key(std::move(key)), bitmap(std::move(bitmap)), persist(persist) {}

std::shared_ptr<FlxGraphic> FlxGraphic::fromBitmapData(
    std::shared_ptr<openfl::display::BitmapData> bitmap, bool unique, const std::string& key,
    bool cache) {
    if (!bitmap)
        return nullptr;
    auto& front = FlxG::bitmap;
    if (!unique) {
        if (!key.empty()) {
            if (auto cached = front.get(key))
                return cached;
        }
        // The same bitmap may be cached under another key; that graphic is returned then, and the
        // key passed in is not used.
        if (auto cached = front.findKeyForBitmap(bitmap.get()); !cached.empty()) {
            return front.get(cached);
        }
    }
    std::string useKey = key.empty() ? front.keyForBitmap() : key;
    if (unique)
        useKey = front.getUniqueKey(useKey);
    // A unique graphic gets its own pixels, so drawing into it leaves the source bitmap unchanged.
    if (unique)
        bitmap = bitmap->clone();
    auto graphic = std::make_shared<FlxGraphic>(useKey, bitmap);
    if (cache)
        front.addGraphic(graphic);
    return graphic;
}

std::shared_ptr<FlxGraphic> FlxGraphic::fromAssetKey(const std::string& key, bool unique,
                                                     bool cache) {
    auto& front = FlxG::bitmap;
    if (!unique) {
        if (auto cached = front.get(key))
            return cached;
    }
    auto bitmap = openfl::utils::Assets::getBitmapData(key, false);
    if (!bitmap) {
        TRACE("FlxGraphic: no image asset " + key);
        return nullptr;
    }
    const std::string useKey = unique ? front.getUniqueKey(key) : key;
    auto graphic = std::make_shared<FlxGraphic>(useKey, bitmap);
    if (cache)
        front.addGraphic(graphic);
    return graphic;
}

long FlxGraphic::useCount() const {
    // The cache's reference does not count as a use.
    const long count = weak_from_this().use_count();
    return FlxG::bitmap.get(key).get() == this ? count - 1 : count;
}

std::shared_ptr<frames::FlxFramesCollection> FlxGraphic::imageFrame() {
    // Held weakly: the collection is shared while someone uses it and made anew after the last
    // user lets go.
    if (auto existing = imageFrame_.lock())
        return existing;
    auto made = frames::FlxFramesCollection::fromImage(shared_from_this());
    imageFrame_ = made;
    return made;
}

void FlxGraphic::destroy() {
    if (destroyed_)
        return;
    // Set before the removal, so a destroy call arriving during it returns at once.
    destroyed_ = true;
    if (FlxG::bitmap.get(key).get() == this)
        FlxG::bitmap.removeKey(key);
}

}  // namespace flixel::graphics
