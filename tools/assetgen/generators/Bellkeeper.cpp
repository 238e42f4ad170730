// The opponent of "l4st-b3ll": the bellkeeper, who minds the school's bell after hours. Drawn
// with the shared figure kit like the rest of the cast: silver bun, glasses, a green cardigan
// with a brass-bell brooch colour. Sheet "characters/bellkeeper" (idle, the four sings and a
// "hey") and the health icon "icon-bellkeeper"; assets/characters/bellkeeper.json names them.

#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"
#include "SparrowWriter.h"

using namespace assetgen;
using namespace assetgen::figure;
using assetgen::cast::bellkeeperLook;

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
