/*
 * Builds a panel's picture by slicing a skin to the wanted size and sharing the result through the
 * bitmap cache. The constructor and later size changes both go through resize.
 */
#include <flixel/ui/FlxUI9SliceSprite.h>

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/BitmapFrontEnd.h>

#include <algorithm>
#include <cmath>

namespace flixel::ui {

FlxUI9SliceSprite::FlxUI9SliceSprite(double x, double y, const std::string& asset,
                                     const math::FlxRect& rect, const Slice9& slices)
    : FlxSprite(x, y), asset_(asset), slices_(slices) {
    resize(rect.width, rect.height);
}

void FlxUI9SliceSprite::resize(double width, double height) {
    // Sizes are rounded and kept to at least one pixel: 119.6 gives 120, and 0 gives 1.
    const int w = std::max(1, int(std::lround(width)));
    const int h = std::max(1, int(std::lround(height)));
    auto skin = graphics::FlxGraphic::fromAssetKey(asset_);
    if (!skin || !skin->bitmap) {
        TRACE("FlxUI9SliceSprite: no skin " + asset_ + ", showing a plain box");
        makeGraphic(w, h, 0xFFF0F0F0);
        return;
    }
    const std::array<int, 4> region{0, 0, skin->width(), skin->height()};
    // The key covers asset, region, grid and size, so panels that agree in all four share one
    // sliced picture.
    const std::string key = sliceKey(asset_, region, slices_, w, h);
    auto sliced = FlxG::bitmap.get(key);
    if (!sliced)
        sliced = graphics::FlxGraphic::fromBitmapData(
            sliceBitmap(*skin->bitmap, region, slices_, w, h), false, key);
    loadGraphic(sliced);
}

}  // namespace flixel::ui
