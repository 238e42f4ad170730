#pragma once
// One frame of a graphic: the region it occupies in the bitmap and where that region sits in
// the untrimmed frame.
//   frame       the region in the bitmap, as stored
//   rotated     the region is stored turned 90 degrees clockwise (shown width = frame.height)
//   offset      top-left of the shown region inside the untrimmed frame
//   sourceSize  the untrimmed frame's size (the sprite's frameWidth and frameHeight)

#include <flixel/math/FlxPoint.h>
#include <flixel/math/FlxRect.h>

#include <memory>
#include <string>

namespace flixel::graphics {
class FlxGraphic;
}

namespace flixel::graphics::frames {

class FlxFrame {
public:
    explicit FlxFrame(std::shared_ptr<FlxGraphic> parent) : parent(std::move(parent)) {}

    std::string name;
    std::shared_ptr<FlxGraphic> parent;
    math::FlxRect frame;
    bool rotated = false;
    math::FlxPoint offset;
    math::FlxPoint sourceSize;

    // Width and height of the region as shown (swapped when rotated).
    double shownWidth() const { return rotated ? frame.height : frame.width; }
    double shownHeight() const { return rotated ? frame.width : frame.height; }
};

}  // namespace flixel::graphics::frames
