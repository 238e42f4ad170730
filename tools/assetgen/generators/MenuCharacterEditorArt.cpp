// The story-menu character editor's start figure, which is also the weeks' opponent:
//
//   images/menucharacters/Menu_Rival     the rival's bop, frames "M Rival Idle0000", ...
//   images/menucharacters/rival.json     the file the weeks name, drawn at 0.7 like the others
//
// The rival has no confirm pose: only the player's place plays one.

#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "SparrowWriter.h"

ASSETGEN_GENERATOR(menu_character_editor) {
    using namespace assetgen::figure;
    const std::string folder = "assets/images/menucharacters/";

    assetgen::SparrowWriter sheet("Menu_Rival.png");
    addAnimation(sheet, "M Rival Idle", assetgen::cast::rivalLook(), idlePoses(12));
    sheet.writeTo(tree, folder + "Menu_Rival", "menu_character_editor");

    tree.addText(folder + "rival.json",
                 "{\n"
                 "\t\"idle_anim\": \"M Rival Idle\",\n"
                 "\t\"image\": \"Menu_Rival\",\n"
                 "\t\"position\": [0, 40],\n"
                 "\t\"flipX\": false,\n"
                 "\t\"scale\": 0.7,\n"
                 "\t\"confirm_anim\": \"M Rival Idle\"\n"
                 "}\n",
                 "menu_character_editor");
}
