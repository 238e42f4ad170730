#pragma once
// Small sprite sheets made in memory for the animation tests: a blank bitmap and sparrow XML
// with the frames named as a test needs.

#include "support/FakeAssets.h"

#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <openfl/display/BitmapData.h>

#include <memory>
#include <string>
#include <vector>

namespace sheets {

inline std::shared_ptr<flixel::graphics::FlxGraphic> blankGraphic(int w = 256, int h = 256) {
    return flixel::graphics::FlxGraphic::fromBitmapData(
        std::make_shared<openfl::display::BitmapData>(w, h, true, 0), true, "", false);
}

// One 10 x 10 frame per name, side by side, in the given order.
inline std::string sparrowXml(const std::vector<std::string>& names) {
    std::string xml = "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"t.png\">\n";
    for (size_t i = 0; i < names.size(); ++i) {
        xml += "  <SubTexture name=\"" + names[i] + "\" x=\"" + std::to_string(i * 10 % 250) +
               "\" y=\"" + std::to_string(i * 10 / 250 * 10) + "\" width=\"10\" height=\"10\"/>\n";
    }
    return xml + "</TextureAtlas>\n";
}

inline std::shared_ptr<flixel::graphics::frames::FlxAtlasFrames> framesNamed(
    const std::vector<std::string>& names) {
    return flixel::graphics::frames::FlxAtlasFrames::fromSparrow(blankGraphic(), sparrowXml(names));
}

// "<prefix>0000" .. for count frames.
using testing_support::numbered;

}  // namespace sheets
