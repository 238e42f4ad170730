#pragma once
// A panel drawn from a nine-slice skin (NineSlice.h): the drop-down's header and list panel.
//
//   auto box = std::make_shared<FlxUI9SliceSprite>(0, 0, FlxUI9SliceSprite::BOX_ASSET,
//                                                  FlxRect(0, 0, 120, 20), Slice9{1, 1, 14, 14});
//   box->resize(120, 200);  // the same skin, sliced again at the new size
//
// The rectangle's width and height are the panel's size (its x and y are not used). Without
// the skin asset the panel logs it and shows a plain light box of the same size.

#include <flixel/FlxSprite.h>
#include <flixel/math/FlxRect.h>
#include <flixel/ui/NineSlice.h>

#include <string>

namespace flixel::ui {

class FlxUI9SliceSprite : public FlxSprite {
public:
    /** The widget set's plain box skin (slice grid [1, 1, 14, 14]). */
    static constexpr const char* BOX_ASSET = "assets/flixel/flixel-ui/img/box.png";

    FlxUI9SliceSprite(double x, double y, const std::string& asset, const math::FlxRect& rect,
                      const Slice9& slices);

    const std::string& asset() const { return asset_; }
    const Slice9& slices() const { return slices_; }

    /** Slices the skin again at width x height; the hitbox follows. */
    void resize(double width, double height);

private:
    std::string asset_;
    Slice9 slices_;
};

}  // namespace flixel::ui
