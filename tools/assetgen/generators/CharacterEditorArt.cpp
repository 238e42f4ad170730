// What the character editor shows beyond the cast:
//
//   characters/RIVAL_MAIN (shared)  the sheet of the editor's template character: the rival
//                                   with "Rival idle dance" and "Rival Sing Note LEFT", "DOWN",
//                                   "UP", "RIGHT"
//   flixel/images/cursorCross.png   the engine's small cross, which marks a character's camera
//                                   position (white with a dark rim; the editor tints it)
//   data/characterList.txt          the characters the editor's chooser offers, one a line

#include "Canvas.h"
#include "CastLooks.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"
#include "SparrowWriter.h"

namespace {

using namespace assetgen::figure;

std::vector<uint8_t> crossCursor() {
    const int size = 32;
    assetgen::Canvas canvas(size, size);
    cairo_t* cr = canvas.context();
    for (const auto& [colour, width] : {std::pair{0xFF1B1B2Fu, 8.0}, std::pair{0xFFFFFFFFu, 4.0}}) {
        assetgen::Canvas::setColor(cr, colour);
        cairo_set_line_width(cr, width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_move_to(cr, size / 2.0, 4);
        cairo_line_to(cr, size / 2.0, size - 4);
        cairo_move_to(cr, 4, size / 2.0);
        cairo_line_to(cr, size - 4, size / 2.0);
        cairo_stroke(cr);
    }
    return assetgen::PngWriter::encode(canvas.surface());
}

}  // namespace

ASSETGEN_GENERATOR(character_editor) {
    const Look look = assetgen::cast::rivalLook();
    assetgen::SparrowWriter sheet("RIVAL_MAIN.png");
    addAnimation(sheet, "Rival idle dance", look, idlePoses(12));
    for (const char* dir : {"LEFT", "DOWN", "UP", "RIGHT"})
        addAnimation(sheet, std::string("Rival Sing Note ") + dir, look, singPoses(dir, 4));
    sheet.writeTo(tree, "assets/shared/images/characters/RIVAL_MAIN", "character_editor");

    tree.add("assets/flixel/images/cursorCross.png", crossCursor(), "character_editor");

    tree.addText("assets/data/characterList.txt",
                 "hero\nhero-dead\nhero-pixel-dead\npartner\nrival\nbeef\nbellkeeper\n"
                 "pepper-speaker\npogo-atlas\npogo_death\n",
                 "character_editor");
}
