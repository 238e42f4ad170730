#pragma once
// Small helpers the stage builds share: a still prop with one scroll factor for both axes, the
// "fit to a share of its width" resize, and the pixel stages' unsmoothed look.

#include "BGSprite.h"

#include <cmath>
#include <memory>
#include <string>

namespace stage_pieces {

inline std::shared_ptr<BGSprite> still(const std::string& image, double x, double y,
                                       double scroll) {
    return std::make_shared<BGSprite>(image, x, y, scroll, scroll);
}

// The integer part of the current width times `factor`, hitbox updated.
inline void fitWidth(flixel::FlxSprite& sprite, double factor) {
    sprite.setGraphicSize(std::floor(sprite.width * factor));
    sprite.updateHitbox();
}

// Pixel art keeps its hard edges when scaled up.
inline void pixelated(flixel::FlxSprite& sprite) {
    sprite.antialiasing = false;
}

}  // namespace stage_pieces
