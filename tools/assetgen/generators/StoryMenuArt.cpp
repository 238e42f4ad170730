// The story menu's art: the sheet "campaign_menu_UI_assets" (the padlock "lock" and the
// difficulty arrows "arrow left", "arrow push left", "arrow right", "arrow push right"), the
// "Menu_Tracks" header, the week title "storymenu/lastbell" and the difficulty words
// "menudifficulties/easy", "normal" and "hard".

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "Lettering.h"
#include "PngWriter.h"
#include "SparrowWriter.h"

#include <cmath>
#include <string>

namespace {

using namespace assetgen;
using assetgen::figure::ink;

constexpr uint32_t kInk = 0xFF1A1030;

// A chunky triangle arrow pointing left or right; pushed, it is squashed and lit.
Pixmap arrow(bool right, bool pushed) {
    Canvas canvas(60, 80);
    cairo_t* cr = canvas.context();
    const double squash = pushed ? 0.82 : 1;
    cairo_translate(cr, 30, 40);
    cairo_scale(cr, right ? squash : -squash, squash);
    cairo_move_to(cr, 22, 0);
    cairo_line_to(cr, -18, -30);
    cairo_line_to(cr, -18, 30);
    cairo_close_path(cr);
    Canvas::setColor(cr, pushed ? 0xFFFFFFFF : 0xFFF2F2F2);
    cairo_fill_preserve(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    ink(cr, 6);
    return canvas.toPixmap();
}

// Drawn at 70 x 86 and fitted to the arrows' 60 x 80 frame: every frame of the sheet has one
// size, so a sprite made from it measures the same whichever animation it shows.
Pixmap padlock() {
    Canvas canvas(60, 80);
    cairo_t* cr = canvas.context();
    cairo_translate(cr, 1.5, 2);
    cairo_scale(cr, 57.0 / 70, 76.0 / 86);
    cairo_arc(cr, 35, 34, 18, M_PI, 2 * M_PI);
    cairo_line_to(cr, 53, 40);
    cairo_move_to(cr, 17, 40);
    cairo_line_to(cr, 17, 34);
    cairo_set_line_width(cr, 16);
    Canvas::setColor(cr, kInk);
    cairo_stroke_preserve(cr);
    cairo_set_line_width(cr, 8);
    Canvas::setColor(cr, 0xFFB8B8C8);
    cairo_stroke(cr);
    figure::roundedRect(cr, 6, 38, 58, 42, 8);
    Canvas::setColor(cr, 0xFFE0A830);
    cairo_fill_preserve(cr);
    ink(cr, 5);
    figure::ellipse(cr, 35, 56, 6, 6);
    Canvas::setColor(cr, kInk);
    cairo_fill(cr);
    cairo_rectangle(cr, 32, 58, 6, 12);
    cairo_fill(cr);
    return canvas.toPixmap();
}

}  // namespace

ASSETGEN_GENERATOR(story_menu_art) {
    const std::string dir = "assets/images/";
    SparrowWriter ui("campaign_menu_UI_assets.png");
    for (int i = 0; i < 2; ++i)
        ui.add({frameName("lock", i), padlock(), std::nullopt});
    for (const bool right : {false, true}) {
        const std::string side = right ? "right" : "left";
        for (int i = 0; i < 2; ++i)
            ui.add({frameName("arrow " + side, i), arrow(right, false), std::nullopt});
        for (int i = 0; i < 3; ++i)
            ui.add({frameName("arrow push " + side, i), arrow(right, true), std::nullopt});
    }
    ui.writeTo(tree, dir + "campaign_menu_UI_assets", "story_menu_art");

    Lettering type;
    tree.add(dir + "Menu_Tracks.png",
             PngWriter::encode(outlinedWord(type, "TRACKS", 44, 0xFFE55777, 9)), "story_menu_art");
    tree.add(dir + "storymenu/lastbell.png",
             PngWriter::encode(outlinedWord(type, "LAST BELL", 54, 0xFFFFFFFF)), "story_menu_art");
    struct Difficulty {
        const char* key;
        const char* text;
        uint32_t fill;
    };
    for (const Difficulty d :
         {Difficulty{"easy", "EASY", 0xFF6CF06C}, Difficulty{"normal", "NORMAL", 0xFFFFE14D},
          Difficulty{"hard", "HARD", 0xFFFF5C6C}})
        tree.add(dir + "menudifficulties/" + d.key + ".png",
                 PngWriter::encode(outlinedWord(type, d.text, 52, d.fill)), "story_menu_art");
}
