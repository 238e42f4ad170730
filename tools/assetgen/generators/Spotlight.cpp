// The "Duelbeat Spotlight" event's pictures, drawn for additive light: "spotlight", a cone
// from above that ends in a pool on the floor around the singer, and "smoke", a low drifting
// haze that rolls in from the sides.

#include "Canvas.h"
#include "Generator.h"
#include "PngWriter.h"
#include "StagePaint.h"

#include <cmath>

namespace {

using namespace assetgen;

Pixmap spotlight() {
    constexpr int w = 700, h = 1400;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.context();
    // The cone: narrow at the lamp, wide at the floor, brighter towards the floor.
    cairo_move_to(cr, w / 2.0 - 60, 0);
    cairo_line_to(cr, w / 2.0 + 60, 0);
    cairo_line_to(cr, w - 20, h - 160);
    cairo_line_to(cr, 20, h - 160);
    cairo_close_path(cr);
    cairo_pattern_t* cone = cairo_pattern_create_linear(0, 0, 0, h - 160);
    cairo_pattern_add_color_stop_rgba(cone, 0, 1, 0.97, 0.88, 0.05);
    cairo_pattern_add_color_stop_rgba(cone, 1, 1, 0.95, 0.82, 0.55);
    cairo_set_source(cr, cone);
    cairo_fill(cr);
    cairo_pattern_destroy(cone);
    // Soft edges: the sides fade out across the cone.
    cairo_pattern_t* edge = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgba(edge, 0, 0, 0, 0, 1);
    cairo_pattern_add_color_stop_rgba(edge, 0.2, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(edge, 0.8, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(edge, 1, 0, 0, 0, 1);
    cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
    cairo_rectangle(cr, 0, 0, w, h);
    cairo_set_source(cr, edge);
    cairo_fill(cr);
    cairo_pattern_destroy(edge);
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    // The pool of light on the floor.
    cairo_save(cr);
    cairo_translate(cr, w / 2.0, h - 160);
    cairo_scale(cr, 1, 0.22);
    paint::glow(cr, 0, 0, 340, 0xCCFFF4D8);
    cairo_restore(cr);
    return canvas.toPixmap();
}

Pixmap smoke() {
    constexpr int w = 1600, h = 420;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.context();
    paint::Scatter rng(0x5A0CE);
    for (int i = 0; i < 70; ++i) {
        const double x = rng.range(80, w - 80), y = rng.range(h * 0.35, h - 70);
        const double r = rng.range(60, 150);
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1.8, 0.8);
        paint::glow(cr, 0, 0, r, 0x30E8E0F0);
        cairo_restore(cr);
    }
    return canvas.toPixmap();
}

}  // namespace

ASSETGEN_GENERATOR(spotlight) {
    tree.add("assets/shared/images/spotlight.png", PngWriter::encode(spotlight()), "spotlight");
    tree.add("assets/shared/images/smoke.png", PngWriter::encode(smoke()), "spotlight");
}
