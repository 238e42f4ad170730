#pragma once
// A container that can be drawn into; subclasses draw through DisplayObject::draw.

#include <openfl/display/DisplayObjectContainer.h>

namespace openfl::display {

class Sprite : public DisplayObjectContainer {};

}  // namespace openfl::display
