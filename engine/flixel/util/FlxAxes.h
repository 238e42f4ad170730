/*
 * The values are bit flags: XY is 1 | 2 = 3, so it passes both tests.
 */
#pragma once

namespace flixel::util {

enum class FlxAxes { X = 1, Y = 2, XY = 3, NONE = 0 };

inline bool hasX(FlxAxes axes) {
    return (int(axes) & 1) != 0;
}
inline bool hasY(FlxAxes axes) {
    return (int(axes) & 2) != 0;
}

}  // namespace flixel::util
