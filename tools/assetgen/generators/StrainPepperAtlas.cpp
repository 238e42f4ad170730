// "cutscenes/strainPepper": the rescuer striding in during the fort's long intro, as a texture
// atlas (spritemap.png, spritemap.json, Animation.json) whose main timeline holds one label,
// "Pepper Badass": the speaker's girl drawn with the cast's figure kit, one trimmed bitmap a
// frame, each placed at the spot it was cut from so the frames line up.

#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using namespace assetgen;
using namespace assetgen::figure;
using Json = nlohmann::ordered_json;

const std::string kFolder = "assets/shared/images/cutscenes/strainPepper/";
constexpr int kFrames = 16;
constexpr int kSheetWidth = 2048;

// She walks in, plants her feet and raises both arms in a cheer.
Pose badassPose(int i) {
    Pose p;
    const double t = double(i) / (kFrames - 1);
    p.lean = -0.08 * std::sin(t * 3 * M_PI) * (1 - t);
    p.bob = 8 * std::abs(std::sin(t * 3 * M_PI)) * (1 - t);
    p.armL = 0.3 + 2.0 * t;
    p.armR = 0.3 + 2.0 * t;
    p.elbowL = p.elbowR = 0.3 * (1 - t);
    p.eyes = t > 0.6 ? Eyes::Happy : Eyes::Open;
    p.mouth = t > 0.6 ? Mouth::Grin : Mouth::Smile;
    return p;
}

struct Cut {
    Pixmap pixels;
    int x = 0, y = 0;  // where the cut sat in the full frame
};

Cut trim(const Pixmap& full) {
    int left = full.width, top = full.height, right = -1, bottom = -1;
    for (int y = 0; y < full.height; ++y)
        for (int x = 0; x < full.width; ++x)
            if ((full.at(x, y) >> 24) != 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    if (right < 0)
        return {Pixmap(1, 1), 0, 0};
    return {full.crop(left, top, right - left + 1, bottom - top + 1), left, top};
}

}  // namespace

ASSETGEN_GENERATOR(strain_pepper_atlas) {
    const Look look = cast::pepperLook();
    std::vector<Cut> cuts;
    for (int i = 0; i < kFrames; ++i)
        cuts.push_back(trim(renderFrame(look, badassPose(i))));

    // Shelf packing: left to right, a new row when the sheet's width is full.
    std::vector<std::pair<int, int>> at;
    int penX = 0, penY = 0, rowHeight = 0;
    for (const Cut& c : cuts) {
        if (penX + c.pixels.width > kSheetWidth) {
            penX = 0;
            penY += rowHeight + 2;
            rowHeight = 0;
        }
        at.emplace_back(penX, penY);
        penX += c.pixels.width + 2;
        rowHeight = std::max(rowHeight, c.pixels.height);
    }
    Pixmap sheet(kSheetWidth, penY + rowHeight);
    Json sprites = Json::array();
    Json frames = Json::array();
    for (int i = 0; i < kFrames; ++i) {
        const Cut& c = cuts[std::size_t(i)];
        sheet.blit(c.pixels, at[std::size_t(i)].first, at[std::size_t(i)].second);
        const std::string name = std::to_string(i);
        sprites.push_back({{"SPRITE",
                            {{"name", name},
                             {"x", at[std::size_t(i)].first},
                             {"y", at[std::size_t(i)].second},
                             {"w", c.pixels.width},
                             {"h", c.pixels.height},
                             {"rotated", false}}}});
        frames.push_back(
            {{"index", i},
             {"duration", 1},
             {"elements",
              Json::array({{{"ATLAS_SPRITE_instance",
                             {{"name", name}, {"Position", {{"x", c.x}, {"y", c.y}}}}}}})}});
    }
    const Json labels = Json::array({{{"index", 0},
                                      {"duration", kFrames},
                                      {"name", "Pepper Badass"},
                                      {"elements", Json::array()}}});
    const Json animation = {
        {"ANIMATION",
         {{"SYMBOL_name", "strainPepper"},
          {"TIMELINE",
           {{"LAYERS", Json::array({{{"Layer_name", "labels"}, {"Frames", labels}},
                                    {{"Layer_name", "body"}, {"Frames", frames}}})}}}}},
        {"SYMBOL_DICTIONARY", {{"Symbols", Json::array()}}},
        {"metadata", {{"framerate", 24}}}};
    const Json spritemap = {{"ATLAS", {{"SPRITES", sprites}}},
                            {"meta",
                             {{"app", "assetgen"},
                              {"image", "spritemap.png"},
                              {"format", "RGBA8888"},
                              {"size", {{"w", sheet.width}, {"h", sheet.height}}}}}};
    tree.addText(kFolder + "spritemap.json", "\xEF\xBB\xBF" + spritemap.dump(1, '\t'),
                 "strain_pepper_atlas");
    tree.add(kFolder + "spritemap.png", PngWriter::encode(sheet), "strain_pepper_atlas");
    tree.addText(kFolder + "Animation.json", animation.dump(), "strain_pepper_atlas");
}
