// What the week editor shows of a new week: its story-menu background
// "menubackgrounds/menu_stage" (an empty stage under two spotlights, as wide as the band it
// fills) and its title "storymenu/week1".

#include "Canvas.h"
#include "Generator.h"
#include "Lettering.h"
#include "PngWriter.h"

#include <cmath>
#include <string>

namespace {

using namespace assetgen;

Pixmap stageBackground() {
    constexpr int kW = 1280, kH = 400;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.context();

    cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 0, 290);
    cairo_pattern_add_color_stop_rgb(wall, 0, 0.10, 0.08, 0.16);
    cairo_pattern_add_color_stop_rgb(wall, 1, 0.22, 0.16, 0.30);
    cairo_rectangle(cr, 0, 0, kW, 290);
    cairo_set_source(cr, wall);
    cairo_fill(cr);
    cairo_pattern_destroy(wall);

    // The curtains at either side, in folds.
    for (const double side : {0.0, 1.0}) {
        for (int fold = 0; fold < 4; ++fold) {
            const double x = side == 0 ? fold * 40.0 : kW - (fold + 1) * 40.0;
            cairo_rectangle(cr, x, 0, 40, 290);
            Canvas::setColor(cr, fold % 2 ? 0xFF7A1020 : 0xFF9A1C2C);
            cairo_fill(cr);
        }
    }

    // The boards.
    cairo_rectangle(cr, 0, 290, kW, kH - 290);
    Canvas::setColor(cr, 0xFF6B4428);
    cairo_fill(cr);
    cairo_set_line_width(cr, 2);
    for (int row = 0; row < 5; ++row) {
        const double y = 290 + row * 22.0;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    Canvas::setColor(cr, 0xFF3E2614);
    cairo_stroke(cr);

    // Two spotlights falling on the boards.
    for (const double cx : {430.0, 850.0}) {
        cairo_move_to(cr, cx - 30, 0);
        cairo_line_to(cr, cx + 30, 0);
        cairo_line_to(cr, cx + 150, 340);
        cairo_line_to(cr, cx - 150, 340);
        cairo_close_path(cr);
        Canvas::setColor(cr, 0x30FFF4C0);
        cairo_fill(cr);
        cairo_save(cr);
        cairo_translate(cr, cx, 340);
        cairo_scale(cr, 150, 28);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        Canvas::setColor(cr, 0x50FFF4C0);
        cairo_fill(cr);
    }
    return canvas.toPixmap();
}

}  // namespace

ASSETGEN_GENERATOR(week_editor_art) {
    tree.add("assets/images/menubackgrounds/menu_stage.png", PngWriter::encode(stageBackground()),
             "week_editor_art");
    tree.add("assets/images/storymenu/week1.png",
             PngWriter::encode(outlinedWord(Lettering(), "WEEK 1", 54, 0xFFFFFFFF)),
             "week_editor_art");
}
