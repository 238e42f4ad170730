#pragma once
// The root object's class (Lib::current).

#include <openfl/display/Sprite.h>

namespace openfl::display {

class MovieClip : public Sprite {};

}  // namespace openfl::display
