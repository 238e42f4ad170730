// The story menu's figures: one sheet per character under "images/menucharacters/" with a
// looping idle bop and, for those who have one, a confirm pose played when a week is chosen,
// and the character files that name them.

#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <string>

namespace {

using namespace assetgen;
using namespace assetgen::figure;
using namespace assetgen::cast;

const std::string kFolder = "assets/images/menucharacters/";

struct MenuFigure {
    const char* name;   // file name, as the weeks list it
    const char* sheet;  // sheet name
    const char* label;  // frame prefix stem
    Look look;
    bool confirm;  // has a confirm pose
    bool flip;
    double x, y;  // drawing offset
};

void writeFigure(AssetTree& tree, const MenuFigure& f) {
    SparrowWriter sheet(std::string(f.sheet) + ".png");
    const std::string idle = std::string(f.label) + " idle";
    addAnimation(sheet, idle, f.look, idlePoses(12));
    const std::string confirm = std::string(f.label) + " confirm";
    if (f.confirm)
        addAnimation(sheet, confirm, f.look, heyPoses(8));
    sheet.writeTo(tree, kFolder + f.sheet, "menu_characters");

    std::string json = "{\n";
    json += "\t\"image\": \"" + std::string(f.sheet) + "\",\n";
    json += "\t\"scale\": 0.7,\n";
    json +=
        "\t\"position\": [" + std::to_string(int(f.x)) + ", " + std::to_string(int(f.y)) + "],\n";
    json += "\t\"idle_anim\": \"" + idle + "\",\n";
    json += "\t\"confirm_anim\": \"" + (f.confirm ? confirm : idle) + "\",\n";
    json += std::string("\t\"flipX\": ") + (f.flip ? "true" : "false") + "\n}\n";
    tree.addText(kFolder + f.name + ".json", json, "menu_characters");
}

}  // namespace

ASSETGEN_GENERATOR(menu_characters) {
    // Sheets of 540-pixel frames drawn at 0.7 stand about 380 pixels tall in the menu's band.
    writeFigure(tree, {"hero", "Menu_Hero", "Hero", heroLook(), true, false, 0, 40});
    writeFigure(tree, {"partner", "Menu_Partner", "Partner", partnerLook(), true, false, 0, 40});
    writeFigure(tree, {"bellkeeper", "Menu_Bellkeeper", "Bellkeeper", bellkeeperLook(), false,
                       false, 0, 40});
}
