#pragma once
// A state with one-shot flags that suppress the next transition in or out. The engine's own
// transitions are not used; the game's door transition reads these flags.

#include <flixel/FlxState.h>

namespace flixel::addons::transition {

class FlxTransitionableState : public flixel::FlxState {
public:
    static inline bool skipNextTransIn = false;
    static inline bool skipNextTransOut = false;
};

}  // namespace flixel::addons::transition
