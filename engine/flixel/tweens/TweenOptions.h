#pragma once
// How a tween runs: its kind (what happens at the end of a pass), ease, delays and callbacks.
// Written with designated initialisers in declaration order:
//
//   {.type = FlxTweenType::PINGPONG, .ease = FlxEase::quadInOut, .startDelay = 0.5,
//    .onComplete = [](FlxTween&) { ... }}

#include <flixel/tweens/FlxEase.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace flixel::tweens {

class FlxTween;

// PERSIST: stops at the end and stays in its manager, ready for start().
// LOOPING: starts again from the beginning after each pass (loopDelay between passes).
// PINGPONG: runs forwards, then backwards, and so on.
// ONESHOT: leaves its manager at the end (the default).
// BACKWARD: runs from the end values to the start values; alone it is a backward ONESHOT,
// and it combines with the others (LOOPING | BACKWARD).
enum class FlxTweenType : int {
    PERSIST = 1,
    LOOPING = 2,
    PINGPONG = 4,
    ONESHOT = 8,
    BACKWARD = 16,
};

constexpr FlxTweenType operator|(FlxTweenType a, FlxTweenType b) {
    return FlxTweenType(int(a) | int(b));
}
constexpr bool hasFlag(FlxTweenType type, FlxTweenType flag) {
    return (int(type) & int(flag)) != 0;
}

using TweenCallback = std::function<void(FlxTween&)>;

struct TweenOptions {
    FlxTweenType type = FlxTweenType::ONESHOT;
    EaseFunction ease = {};         // empty: linear
    double startDelay = 0;          // seconds before the first pass
    double loopDelay = 0;           // seconds before each later pass (LOOPING, PINGPONG)
    TweenCallback onStart = {};     // when a pass begins (after its delay)
    TweenCallback onUpdate = {};    // after each step that moved the tween
    TweenCallback onComplete = {};  // at the end of each pass
};

// Property name and target value, in the order given: {{"alpha", 0}, {"y", 20}}.
using TweenValues = std::vector<std::pair<std::string, double>>;

}  // namespace flixel::tweens
