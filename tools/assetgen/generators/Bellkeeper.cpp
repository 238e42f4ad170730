// The opponent of "l4st-b3ll": the bellkeeper, who minds the school's bell after hours. Drawn
// with the shared figure kit like the rest of the cast: silver bun, glasses, a green cardigan
// with a brass-bell brooch colour. Sheet "characters/bellkeeper" (idle, the four sings and a
// "hey") and the health icon "icon-bellkeeper"; assets/characters/bellkeeper.json names them.

#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"
#include "SparrowWriter.h"

namespace {

using namespace assetgen;
using namespace assetgen::figure;

Look bellkeeperLook() {
    Look l;
    l.skin = 0xFFEBC3A2;
    l.hair = 0xFFB8BCC8;
    l.hairStyle = Hair::Bun;
    l.glasses = true;
    l.top = 0xFF2F6B5A;
    l.topShade = 0xFF1F4A3E;
    l.bottom = 0xFF3A2E2A;
    l.shoes = 0xFF2A2220;
    l.accent = 0xFFE8B341;
    l.eyeColor = 0xFF3A2A1A;
    l.held = Held::Microphone;
    l.skirt = true;
    l.size = 1.06;
    l.facing = 1;
    return l;
}

}  // namespace

ASSETGEN_GENERATOR(cast_bellkeeper) {
    const Look look = bellkeeperLook();
    SparrowWriter sheet("bellkeeper.png");
    addAnimation(sheet, "Bellkeeper idle", look, idlePoses(12));
    for (const char* dir : {"LEFT", "DOWN", "UP", "RIGHT"})
        addAnimation(sheet, std::string("Bellkeeper sing ") + dir + "0", look, singPoses(dir, 4));
    addAnimation(sheet, "Bellkeeper hey0", look, heyPoses(6));
    sheet.writeTo(tree, "assets/shared/images/characters/bellkeeper", "cast_bellkeeper");
    tree.add("assets/images/icons/icon-bellkeeper.png", PngWriter::encode(renderIcon(look)),
             "cast_bellkeeper");
}
