#pragma once
// How the game area is fitted into the window: onMeasure takes the window's size and works out
// the size the game is shown at (gameSize), the scale from game pixels to window pixels and
// the offset of the game area's top-left corner in the window.

#include <flixel/math/FlxPoint.h>

namespace flixel::system::scaleModes {

class BaseScaleMode {
public:
    virtual ~BaseScaleMode() = default;

    math::FlxPoint deviceSize;
    math::FlxPoint gameSize;
    math::FlxPoint scale{1, 1};
    math::FlxPoint offset;

    // Game pixels -> window pixels.
    math::FlxPoint gameToWindow(double x, double y) const {
        return {offset.x + x * scale.x, offset.y + y * scale.y};
    }
    // Window pixels -> game pixels.
    math::FlxPoint windowToGame(double x, double y) const {
        return {(x - offset.x) / scale.x, (y - offset.y) / scale.y};
    }

    // Recomputes everything for a window of that size and a game of the given size.
    void onMeasure(int width, int height, int gameWidth, int gameHeight);

protected:
    virtual void updateGameSize(int width, int height, int gameWidth, int gameHeight);
};

}  // namespace flixel::system::scaleModes
