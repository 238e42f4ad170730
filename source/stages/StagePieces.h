#pragma once
// Small helpers the stage builds share: a prop with one scroll factor for both axes, the "fit
// to a share of its width" resize, the default stage's pieces, and the pixel stages'
// unsmoothed look and game over.

#include "BGSprite.h"

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace flixel {
class FlxState;
}

namespace stage_pieces {

inline std::shared_ptr<BGSprite> still(const std::string& image, double x, double y, double scroll,
                                       const std::optional<std::vector<std::string>>& anims = {},
                                       bool loop = false) {
    return std::make_shared<BGSprite>(image, x, y, scroll, scroll, anims, loop);
}

// The integer part of the current width times `factor`, hitbox updated.
inline void fitWidth(flixel::FlxSprite& sprite, double factor) {
    sprite.setGraphicSize(std::floor(sprite.width * factor));
    sprite.updateHitbox();
}

// The default stage's back wall, floor, and (in full quality) its two lights and curtains, added
// to `state` in that order: the play's "stage" and the calibration screen share it.
void addDefaultStage(flixel::FlxState& state);

// The graphic `width` wide, hitbox updated.
inline void sizeTo(flixel::FlxSprite& sprite, double width) {
    sprite.setGraphicSize(width);
    sprite.updateHitbox();
}

// Dying on a pixel stage shows the pixel hero and its own sounds.
void usePixelGameOver();

// Pixel art keeps its hard edges when scaled up.
inline void pixelated(flixel::FlxSprite& sprite) {
    sprite.antialiasing = false;
}

}  // namespace stage_pieces
