#pragma once
// A display object that shows bitmap data, its top-left corner at its origin.

#include <openfl/display/BitmapData.h>
#include <openfl/display/DisplayObject.h>
#include <openfl/display/PixelSnapping.h>

#include <memory>

namespace openfl::display {

class Bitmap : public DisplayObject {
public:
    explicit Bitmap(std::shared_ptr<BitmapData> bitmapData = nullptr,
                    PixelSnapping pixelSnapping = PixelSnapping::AUTO, bool smoothing = false)
        : bitmapData(std::move(bitmapData)), pixelSnapping(pixelSnapping), smoothing(smoothing) {}

    std::shared_ptr<BitmapData> bitmapData;
    PixelSnapping pixelSnapping;
    // Bilinear sampling when scaled, rotated or placed between pixels; nearest otherwise.
    bool smoothing;

    // (0, 0, width, height) of the bitmap data; nothing without bitmap data.
    std::optional<openfl::geom::Rectangle> contentBounds() const override {
        if (!bitmapData)
            return std::nullopt;
        return openfl::geom::Rectangle(0, 0, bitmapData->width(), bitmapData->height());
    }
};

}  // namespace openfl::display
