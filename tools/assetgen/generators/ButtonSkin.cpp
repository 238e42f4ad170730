// The engine's text-button skin ("assets/flixel/images/ui/button.png"): three 80 x 20 frames
// stacked top to bottom — normal, highlight (the mouse over it), pressed. A rounded bar with a
// soft top-to-bottom shade and a dark rim; the pressed frame is darker with its shade turned
// over, so it reads as pushed in. The label is drawn by the game, not here.

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"

#include <cmath>

namespace {

using assetgen::figure::roundedRect;

constexpr int kWidth = 80;
constexpr int kHeight = 20;

struct Look {
    double top[3];     // shade at the top edge (r, g, b in 0..1)
    double bottom[3];  // and at the bottom
    uint32_t rim;
};

constexpr Look kLooks[3] = {
    {{0.93, 0.93, 0.93}, {0.76, 0.76, 0.78}, 0xFF4A4A52},  // normal
    {{1.00, 1.00, 1.00}, {0.84, 0.88, 0.95}, 0xFF3A5A8C},  // highlight
    {{0.62, 0.62, 0.66}, {0.80, 0.80, 0.82}, 0xFF2E2E36},  // pressed
};


void drawFrame(cairo_t* cr, double top, const Look& look) {
    // Half-pixel inset so the one-pixel rim lands on whole pixels.
    roundedRect(cr, 0.5, top + 0.5, kWidth - 1, kHeight - 1, 4);
    cairo_pattern_t* shade = cairo_pattern_create_linear(0, top, 0, top + kHeight);
    cairo_pattern_add_color_stop_rgb(shade, 0, look.top[0], look.top[1], look.top[2]);
    cairo_pattern_add_color_stop_rgb(shade, 1, look.bottom[0], look.bottom[1], look.bottom[2]);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    assetgen::Canvas::setColor(cr, look.rim);
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);

    // A faint highlight line under the top rim.
    cairo_move_to(cr, 4, top + 1.5);
    cairo_line_to(cr, kWidth - 4, top + 1.5);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_stroke(cr);
}

}  // namespace

ASSETGEN_GENERATOR(buttonskin) {
    assetgen::Canvas canvas(kWidth, kHeight * 3);
    cairo_t* cr = canvas.context();
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_GRAY);
    for (int i = 0; i < 3; ++i)
        drawFrame(cr, i * kHeight, kLooks[i]);
    tree.add("assets/flixel/images/ui/button.png", assetgen::PngWriter::encode(canvas.toPixmap()),
             "buttonskin");
}
