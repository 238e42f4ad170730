// Free play's background, "menuDesat": a grey picture that the menu tints with the selected
// song's colour. It is drawn in light greys only, so the tint carries the whole colour: a lit
// wall fading down to a tiled floor, light beams from the ceiling, the rings of a loudspeaker
// on the right and a soft darkening towards the corners so the rows on the left stay readable.

#include "Canvas.h"
#include "Generator.h"
#include "PngWriter.h"

#include <cmath>

namespace {

using namespace assetgen;

constexpr int kW = 1286, kH = 730;
constexpr double kFloor = 560;

void grey(cairo_t* cr, double level, double alpha = 1) {
    cairo_set_source_rgba(cr, level, level, level, alpha);
}

void wall(cairo_t* cr) {
    cairo_pattern_t* paint = cairo_pattern_create_linear(0, 0, 0, kFloor);
    cairo_pattern_add_color_stop_rgb(paint, 0, 0.70, 0.70, 0.70);
    cairo_pattern_add_color_stop_rgb(paint, 1, 0.92, 0.92, 0.92);
    cairo_rectangle(cr, 0, 0, kW, kFloor);
    cairo_set_source(cr, paint);
    cairo_fill(cr);
    cairo_pattern_destroy(paint);
    // Wide panels with a thin shadow line between them.
    for (double x = 0; x < kW; x += 214) {
        cairo_rectangle(cr, x, 0, 3, kFloor);
        grey(cr, 0.5, 0.25);
        cairo_fill(cr);
    }
}

void beams(cairo_t* cr) {
    const double tops[] = {260, 620, 980};
    for (double top : tops) {
        cairo_move_to(cr, top - 40, 0);
        cairo_line_to(cr, top + 40, 0);
        cairo_line_to(cr, top + 190, kFloor);
        cairo_line_to(cr, top - 190, kFloor);
        cairo_close_path(cr);
        cairo_pattern_t* glow = cairo_pattern_create_linear(0, 0, 0, kFloor);
        cairo_pattern_add_color_stop_rgba(glow, 0, 1, 1, 1, 0.45);
        cairo_pattern_add_color_stop_rgba(glow, 1, 1, 1, 1, 0.05);
        cairo_set_source(cr, glow);
        cairo_fill(cr);
        cairo_pattern_destroy(glow);
    }
}

void speaker(cairo_t* cr) {
    const double cx = 1090, cy = 300;
    for (int ring = 7; ring >= 1; --ring) {
        cairo_arc(cr, cx, cy, 42.0 * ring, 0, 2 * M_PI);
        cairo_set_line_width(cr, 10);
        grey(cr, 1, 0.10 + 0.04 * (7 - ring));
        cairo_stroke(cr);
    }
    cairo_arc(cr, cx, cy, 64, 0, 2 * M_PI);
    grey(cr, 0.55, 0.6);
    cairo_fill(cr);
    cairo_arc(cr, cx, cy, 26, 0, 2 * M_PI);
    grey(cr, 0.82, 0.8);
    cairo_fill(cr);
}

void floorTiles(cairo_t* cr) {
    cairo_rectangle(cr, 0, kFloor, kW, kH - kFloor);
    grey(cr, 0.62);
    cairo_fill(cr);
    // Rows of tiles narrowing towards the wall.
    const int rows = 4;
    for (int r = 0; r < rows; ++r) {
        const double y0 = kFloor + (kH - kFloor) * std::pow(double(r) / rows, 1.4);
        const double y1 = kFloor + (kH - kFloor) * std::pow(double(r + 1) / rows, 1.4);
        const double size = 60 + 40 * r;
        for (int c = 0; c * size < kW + size; ++c) {
            if ((c + r) % 2)
                continue;
            cairo_rectangle(cr, c * size - (r % 2) * size / 2, y0, size, y1 - y0);
            grey(cr, 0.78);
            cairo_fill(cr);
        }
    }
    cairo_rectangle(cr, 0, kFloor - 6, kW, 8);
    grey(cr, 0.45);
    cairo_fill(cr);
}

void vignette(cairo_t* cr) {
    cairo_pattern_t* shade =
        cairo_pattern_create_radial(kW * 0.55, kH * 0.45, 220, kW * 0.55, kH * 0.45, 900);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0.45);
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_set_source(cr, shade);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

std::vector<uint8_t> menuDesat() {
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.context();
    wall(cr);
    beams(cr);
    speaker(cr);
    floorTiles(cr);
    vignette(cr);
    return PngWriter::encode(canvas.toPixmap());
}

}  // namespace

ASSETGEN_GENERATOR(freeplay_backdrop) {
    tree.add("assets/images/menuDesat.png", menuDesat(), "freeplay_backdrop");
}
