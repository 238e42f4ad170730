#pragma once
// The frame-rate counter shown at the top left, above the game. For now it is only its place on
// the display list (position and visibility); counting and drawing the text come with the text
// field.

#include <openfl/display/DisplayObject.h>

namespace openfl::display {

class FPS : public DisplayObject {
public:
    explicit FPS(double x = 10, double y = 10);
};

}  // namespace openfl::display
