/*
 * Fits the game into the window in a fixed order: updateGameSize picks the shown size from sizes
 * clamped to at least 1, then scale and offset follow from it.
 */
#include <flixel/system/scaleModes/BaseScaleMode.h>

#include <algorithm>
#include <cmath>

namespace flixel::system::scaleModes {

void BaseScaleMode::onMeasure(int width, int height, int gameWidth, int gameHeight) {
    deviceSize.set(std::max(1, width), std::max(1, height));
    gameWidth = std::max(1, gameWidth);
    gameHeight = std::max(1, gameHeight);
    updateGameSize(int(deviceSize.x), int(deviceSize.y), gameWidth, gameHeight);
    scale.set(gameSize.x / gameWidth, gameSize.y / gameHeight);
    // Rounded up to whole pixels: a 5-pixel gap gives 3.
    offset.set(std::ceil((deviceSize.x - gameSize.x) * 0.5),
               std::ceil((deviceSize.y - gameSize.y) * 0.5));
}

void BaseScaleMode::updateGameSize(int width, int height, int, int) {
    gameSize.set(width, height);
}

}  // namespace flixel::system::scaleModes
