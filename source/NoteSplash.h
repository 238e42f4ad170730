#pragma once
// The short burst over a receptor when the player hits a note well. A spent splash kills
// itself so that the play state's group can hand it out again for the next hit.

#include "ColorSwap.h"

#include <flixel/FlxSprite.h>

#include <optional>
#include <string>

class NoteSplash : public flixel::FlxSprite {
public:
    explicit NoteSplash(double x = 0, double y = 0, int note = 0);

    ColorSwap colorSwap;
    // The sheet whose animations are loaded; empty before the first load.
    std::string textureLoaded;

    // Places the splash over the receptor at (x, y) and plays one of the lane's two bursts.
    // No texture (or an empty one) means the chart's splash sheet, else "noteSplashes".
    void setupNoteSplash(double x, double y, int note = 0,
                         const std::optional<std::string>& texture = std::nullopt, double hue = 0,
                         double saturation = 0, double brightness = 0);
    void loadAnims(const std::string& skin);
    void update(double elapsed) override;
};
