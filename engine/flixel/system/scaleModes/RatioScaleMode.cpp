/*
 * Fills one side of the window, chosen by comparing aspect ratios, and derives the other.
 */
#include <flixel/system/scaleModes/RatioScaleMode.h>

#include <cmath>

namespace flixel::system::scaleModes {

void RatioScaleMode::updateGameSize(int width, int height, int gameWidth, int gameHeight) {
    const double ratio = double(gameWidth) / gameHeight;
    const double realRatio = double(width) / height;
    bool scaleY = realRatio < ratio;
    if (fillScreen)
        scaleY = !scaleY;
    // A 200x100 game in an 800x800 window: 800x400, or 1600x800 with fillScreen.
    if (scaleY) {
        gameSize.set(width, std::floor(width / ratio));
    } else {
        gameSize.set(std::floor(height * ratio), height);
    }
}

}  // namespace flixel::system::scaleModes
