#pragma once
// A bitmap as the engine's sprites use it: shared by every sprite and frame collection that
// shows it, kept in the bitmap cache (FlxG::bitmap) under its key unless made uncached.
// `persist` keeps it in the cache across state switches. destroy() takes it out of the cache;
// the pixels go when the last holder lets go, so a sprite still showing it stays valid.

#include <openfl/display/BitmapData.h>

#include <memory>
#include <string>

namespace flixel::graphics {

namespace frames {
class FlxFramesCollection;
}

class FlxGraphic : public std::enable_shared_from_this<FlxGraphic> {
public:
    FlxGraphic(std::string key, std::shared_ptr<openfl::display::BitmapData> bitmap,
               bool persist = false);

    // The graphic of a bitmap. Not unique: the cached graphic of that bitmap (or of `key`)
    // when there is one. cache: store the new graphic in FlxG::bitmap.
    static std::shared_ptr<FlxGraphic> fromBitmapData(
        std::shared_ptr<openfl::display::BitmapData> bitmap, bool unique = false,
        const std::string& key = "", bool cache = true);
    // The graphic of an image asset (loaded through the asset system, bypassing its cache);
    // nullptr and a log line when the asset is missing.
    static std::shared_ptr<FlxGraphic> fromAssetKey(const std::string& key, bool unique = false,
                                                    bool cache = true);

    std::string key;
    std::shared_ptr<openfl::display::BitmapData> bitmap;
    bool persist = false;
    // Cleared from the cache by FlxG::bitmap.clearUnused once nothing else holds it.
    bool destroyOnNoUse = true;

    int width() const { return bitmap ? bitmap->width() : 0; }
    int height() const { return bitmap ? bitmap->height() : 0; }
    // Holders besides the cache (sprites, frame collections).
    long useCount() const;
    bool isDestroyed() const { return destroyed_; }

    // One frame covering the whole bitmap.
    std::shared_ptr<frames::FlxFramesCollection> imageFrame();

    void destroy();

private:
    bool destroyed_ = false;
    std::weak_ptr<frames::FlxFramesCollection> imageFrame_;  // weak: it holds us
};

}  // namespace flixel::graphics
