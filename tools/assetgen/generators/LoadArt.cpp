// The splash of the preloading screen ("images/loadart.png"): a spinning record under the four
// lane arrows, on a night-purple card with a few notes floating up.

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"

#include <array>
#include <cmath>

namespace {

using assetgen::figure::roundedRect;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;


// The gradient runs between the card's top and bottom edges, 20 to 700. The corners outside the
// rounded shape are left unpainted.
void drawCard(cairo_t* cr) {
    roundedRect(cr, 20, 20, kWidth - 40, kHeight - 40, 48);
    cairo_pattern_t* sky = cairo_pattern_create_linear(0, 20, 0, kHeight - 20);
    cairo_pattern_add_color_stop_rgb(sky, 0, 0.22, 0.16, 0.40);
    cairo_pattern_add_color_stop_rgb(sky, 1, 0.08, 0.05, 0.16);
    cairo_set_source(cr, sky);
    // Keeps the path, so the outline below follows exactly the shape just filled.
    cairo_fill_preserve(cr);
    // Drops only this function's reference; the context holds its own for as long as the pattern
    // is its source.
    cairo_pattern_destroy(sky);
    assetgen::Canvas::setColor(cr, 0xFF1B1B2F);
    cairo_set_line_width(cr, 10);
    cairo_stroke(cr);

    // Spotlight behind the record.
    cairo_pattern_t* glow = cairo_pattern_create_radial(640, 420, 40, 640, 420, 420);
    cairo_pattern_add_color_stop_rgba(glow, 0, 1, 0.85, 0.45, 0.45);
    cairo_pattern_add_color_stop_rgba(glow, 1, 1, 0.85, 0.45, 0);
    cairo_set_source(cr, glow);
    // The 10-wide outline is centred on the edge at 20 and reaches in to 25, so starting the glow
    // there keeps it off the outline.
    roundedRect(cr, 25, 25, kWidth - 50, kHeight - 50, 44);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
}

// Layers go from back to front, and each fill or stroke clears the path, so the next arc starts
// fresh instead of being joined to the last one by a line. Most sizes follow the radius, but the
// shadow's offset, the groove spacing and the centre dot are fixed in pixels.
void drawRecord(cairo_t* cr, double cx, double cy, double radius) {
    // Shadow.
    cairo_save(cr);
    cairo_translate(cr, cx + 14, cy + 18);
    cairo_arc(cr, 0, 0, radius, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0, 0, 0, 0.4);
    cairo_fill(cr);

    cairo_arc(cr, cx, cy, radius, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.07, 0.07, 0.09);
    cairo_fill(cr);
    // Grooves.
    cairo_set_line_width(cr, 2);
    // Starts outside the label, which ends at 0.36 of the radius. For a radius of 220 this draws
    // 14 rings, from 92.4 to 209.4.
    for (double r = radius * 0.42; r < radius * 0.97; r += 9) {
        cairo_arc(cr, cx, cy, r, 0, 2 * M_PI);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.06);
        cairo_stroke(cr);
    }
    // Sheen: two opposite wedges of light.
    for (double start : {-2.4, 0.74}) {
        // With a current point set, the arc is joined to it by a line, and closing the path makes
        // a wedge instead of a sliver along the rim.
        cairo_move_to(cr, cx, cy);
        cairo_arc(cr, cx, cy, radius * 0.97, start, start + 0.5);
        cairo_close_path(cr);
        cairo_set_source_rgba(cr, 1, 1, 1, 0.09);
        cairo_fill(cr);
    }
    // Label.
    cairo_arc(cr, cx, cy, radius * 0.36, 0, 2 * M_PI);
    cairo_pattern_t* label =
        cairo_pattern_create_linear(cx, cy - radius * 0.36, cx, cy + radius * 0.36);
    cairo_pattern_add_color_stop_rgb(label, 0, 0.96, 0.36, 0.42);
    cairo_pattern_add_color_stop_rgb(label, 1, 0.80, 0.18, 0.30);
    cairo_set_source(cr, label);
    cairo_fill(cr);
    cairo_pattern_destroy(label);
    cairo_arc(cr, cx, cy, radius * 0.25, 0, 2 * M_PI);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.25);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    cairo_arc(cr, cx, cy, 12, 0, 2 * M_PI);
    cairo_set_source_rgb(cr, 0.95, 0.93, 0.86);
    cairo_fill(cr);
}

// A lane arrow pointing up, turned by `angle`, centred at (cx, cy).
void drawArrow(cairo_t* cr, double cx, double cy, double size, double angle, uint32_t fill) {
    // Cairo keeps the path as already transformed points, so the outline can be built turned and
    // then painted after the restore.
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    const double s = size / 2;
    cairo_move_to(cr, 0, -s);
    cairo_line_to(cr, s, 0);
    cairo_line_to(cr, s * 0.42, 0);
    cairo_line_to(cr, s * 0.42, s);
    cairo_line_to(cr, -s * 0.42, s);
    cairo_line_to(cr, -s * 0.42, 0);
    cairo_line_to(cr, -s, 0);
    cairo_close_path(cr);
    cairo_restore(cr);
    assetgen::Canvas::setColor(cr, fill);
    cairo_fill_preserve(cr);
    assetgen::Canvas::setColor(cr, 0xFF1B1B2F);
    cairo_set_line_width(cr, 8);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
}

// (x, y) is the centre of the note's head; the stem and flag rise 70 units above it, times the
// scale.
void drawNote(cairo_t* cr, double x, double y, double scale, double alpha) {
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, scale, scale);
    cairo_set_source_rgba(cr, 1, 0.95, 0.80, alpha);
    cairo_save(cr);
    // Stretches the circle into an oval head 18.2 by 14. The inner restore ends the stretch before
    // the stem and flag are drawn.
    cairo_scale(cr, 1.3, 1);
    cairo_arc(cr, 0, 0, 14, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_fill(cr);
    cairo_rectangle(cr, 14, -70, 6, 70);
    cairo_fill(cr);
    cairo_move_to(cr, 20, -70);
    cairo_curve_to(cr, 40, -60, 46, -44, 36, -30);
    cairo_curve_to(cr, 38, -44, 32, -52, 20, -54);
    cairo_close_path(cr);
    cairo_fill(cr);
    cairo_restore(cr);
}

}  // namespace

// Draws from back to front, so the card must come first. The arrows reach down to y = 190 and the
// record starts at 220, so they don't touch.
ASSETGEN_GENERATOR(loadart) {
    assetgen::Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.context();
    drawCard(cr);
    drawRecord(cr, 640, 440, 220);

    // Left, down, up, right, as the lanes run.
    const std::array<double, 4> angles = {-M_PI / 2, M_PI, 0, M_PI / 2};
    // Colours pair with the angles by index. Cairo's y axis points down, so a positive angle turns
    // clockwise and -90 degrees points the arrow left. The centres run from 355 to 925 in steps of
    // 190, which centres the row on 640, above the record.
    const std::array<uint32_t, 4> colours = {0xFFC24B99, 0xFF00FFFF, 0xFF12FA05, 0xFFF9393F};
    for (int i = 0; i < 4; ++i)
        drawArrow(cr, 355 + i * 190, 130, 120, angles[std::size_t(i)], colours[std::size_t(i)]);

    // Two notes on each side, clear of the record's span from 420 to 860; the lower one of each
    // pair is smaller and fainter.
    drawNote(cr, 180, 430, 1.2, 0.85);
    drawNote(cr, 250, 600, 0.8, 0.55);
    drawNote(cr, 1080, 470, 1.1, 0.8);
    drawNote(cr, 1010, 630, 0.7, 0.5);

    tree.add("assets/images/loadart.png", assetgen::PngWriter::encode(canvas.toPixmap()),
             "loadart");
}
