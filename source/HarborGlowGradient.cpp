/*
 * Uses the sprite's own height as the state of the pulse: update() reads it, shrinks it and moves
 * the sprite down to match, and bop() sets it back to full.
 */
#include "HarborGlowGradient.h"

#include "ClientPrefs.h"
#include "Paths.h"

#include <cmath>

namespace {

constexpr double kWidth = 2000;
constexpr double kShrinkPerSecond = 1000;
constexpr double kParkedY = -5000;

}  // namespace

HarborGlowGradient::HarborGlowGradient(double x, double y) : flixel::FlxSprite(x, y), originalY(y) {
    if (auto graphic = Paths::returnGraphic("harbor/gradient"))
        loadGraphic(graphic);
    antialiasing = ClientPrefs::globalAntialiasing;
    scrollFactor.set(0, 0.75);
    setGraphicSize(kWidth, originalHeight);
    updateHitbox();
}

void HarborGlowGradient::bop() {
    setGraphicSize(kWidth, originalHeight);
    updateHitbox();
    y = originalY;
    alpha = intendedAlpha;
}

void HarborGlowGradient::update(double elapsed) {
    const int newHeight = int(std::floor(height - kShrinkPerSecond * elapsed + 0.5));
    if (newHeight > 0) {
        alpha = intendedAlpha;
        setGraphicSize(kWidth, newHeight);
        updateHitbox();
        // At 60 frames a second the first step takes the height from 400 to 383 (383.33 rounded)
        // and y moves down by 17.
        y = originalY + (originalHeight - height);
    } else {
        alpha = 0;
        y = kParkedY;
    }
    flixel::FlxSprite::update(elapsed);
}
