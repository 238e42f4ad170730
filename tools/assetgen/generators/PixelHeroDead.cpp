// "hero-pixel-dead": the hero's fall, dead loop and retry for the academy stages. The frames
// are the hero's own death poses brought down to one cell in six (each cell takes the colour
// at its centre, half-clear cells dropped), so the character file's scale of 6 with no
// smoothing brings them back to the hero's size as hard-edged pixel art.

#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <string>
#include <vector>

namespace {

using namespace assetgen;
using namespace assetgen::figure;

constexpr int kBlock = 6;

Pixmap shrink(const Pixmap& full) {
    Pixmap out(full.width / kBlock, full.height / kBlock);
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const uint32_t c = full.at(x * kBlock + kBlock / 2, y * kBlock + kBlock / 2);
            out.set(x, y, (c >> 24) < 128 ? 0 : (c | 0xFF000000));
        }
    }
    return out;
}

void addPixelAnimation(SparrowWriter& sheet, const std::string& prefix, const Look& look,
                       const std::vector<Pose>& poses) {
    for (std::size_t i = 0; i < poses.size(); ++i)
        sheet.addTrimmed(frameName(prefix, int(i)), shrink(renderFrame(look, poses[i])));
}

}  // namespace

ASSETGEN_GENERATOR(pixel_hero_dead) {
    const Look look = cast::heroLook();
    SparrowWriter sheet("hero-pixel-dead.png");
    addPixelAnimation(sheet, "Hero pixel dies0", look, firstDeathPoses(18));
    addPixelAnimation(sheet, "Hero pixel dead loop0", look, deathLoopPoses(10));
    addPixelAnimation(sheet, "Hero pixel retry0", look, deathConfirmPoses(14));
    sheet.writeTo(tree, "assets/shared/images/characters/hero-pixel-dead", "pixel_hero_dead");
}
