// The default stage's four pieces in the shared library: "stageback" (a dark brick wall with a
// faint spot), "stagefront" (the wooden stage floor), "stage_light" (a hanging lamp casting a
// cone; the game flips it for the right side) and "stagecurtains" (red drapes framing the
// stage, open in the middle).

#include "Canvas.h"
#include "Generator.h"
#include "PngWriter.h"

#include <cmath>

namespace {

using assetgen::Canvas;

// Layers opaque paint, then mortar lines, then a translucent glow over the whole wall, so the spot
// tints bricks and mortar alike.
std::vector<uint8_t> back() {
    const int w = 2400, h = 1300;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.context();
    Canvas::setColor(cr, 0xFF2A2433);
    cairo_paint(cr);
    // Bricks, every other row shifted by half a brick.
    cairo_set_line_width(cr, 4);
    Canvas::setColor(cr, 0xFF1C1824);
    // The last of the 22 rows starts at y 1260 and is cut to 40 pixels by the lower edge.
    for (int row = 0; row * 60 < h; ++row) {
        cairo_move_to(cr, 0, row * 60);
        cairo_line_to(cr, w, row * 60);
        // Bricks are 160 wide: row 0 has joints at 0, 160, 320, and row 1 at 80, 240, 400.
        for (int x = (row % 2) * 80; x < w; x += 160) {
            cairo_move_to(cr, x, row * 60);
            cairo_line_to(cr, x, row * 60 + 60);
        }
    }
    // One stroke draws the whole grid, since the loops only gather the path.
    cairo_stroke(cr);
    // Alpha falls from 0.25 at radius 50 to 0 at 900; beyond that the last stop carries on, so
    // painting the full canvas leaves no visible rim.
    cairo_pattern_t* spot =
        cairo_pattern_create_radial(w / 2.0, h * 0.45, 50, w / 2.0, h * 0.45, 900);
    cairo_pattern_add_color_stop_rgba(spot, 0, 1, 0.9, 0.7, 0.25);
    cairo_pattern_add_color_stop_rgba(spot, 1, 1, 0.9, 0.7, 0);
    cairo_set_source(cr, spot);
    cairo_paint(cr);
    // The context holds its own reference to the source pattern, so this gives up only the local
    // one.
    cairo_pattern_destroy(spot);
    return assetgen::PngWriter::encode(canvas.surface());
}

std::vector<uint8_t> front() {
    const int w = 2400, h = 500;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.context();
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, 0, 0, h);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.55, 0.36, 0.20);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.30, 0.18, 0.10);
    cairo_set_source(cr, wood);
    cairo_paint(cr);
    cairo_pattern_destroy(wood);
    Canvas::setColor(cr, 0xFF3A2412);
    cairo_set_line_width(cr, 3);
    // Seams run from y 40 to 480 in steps of 55, clear of the 10 pixel front strip at the top.
    for (int y = 40; y < h; y += 55) {
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, w, y);
    }
    cairo_stroke(cr);
    Canvas::setColor(cr, 0xFFE0C090);
    cairo_rectangle(cr, 0, 0, w, 10);
    cairo_fill(cr);
    return assetgen::PngWriter::encode(canvas.surface());
}

std::vector<uint8_t> light() {
    const int w = 400, h = 700;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.context();
    // The cone first, then the lamp over its top.
    cairo_move_to(cr, 170, 90);
    cairo_line_to(cr, 230, 90);
    cairo_line_to(cr, w, h);
    cairo_line_to(cr, 0, h);
    cairo_close_path(cr);
    // The beam fades to nothing exactly at the bottom edge, so the picture's end doesn't cut it
    // off.
    cairo_pattern_t* beam = cairo_pattern_create_linear(0, 90, 0, h);
    cairo_pattern_add_color_stop_rgba(beam, 0, 1, 0.95, 0.75, 0.45);
    cairo_pattern_add_color_stop_rgba(beam, 1, 1, 0.95, 0.75, 0);
    cairo_set_source(cr, beam);
    cairo_fill(cr);
    cairo_pattern_destroy(beam);
    Canvas::setColor(cr, 0xFF111111);
    cairo_rectangle(cr, 195, 0, 10, 40);
    cairo_fill(cr);
    // The housing reaches down to y 100 and hides the cone's flat top at y 90.
    cairo_move_to(cr, 150, 100);
    cairo_line_to(cr, 170, 40);
    cairo_line_to(cr, 230, 40);
    cairo_line_to(cr, 250, 100);
    cairo_close_path(cr);
    Canvas::setColor(cr, 0xFF3A3A44);
    // Keeps the path so that the outline below can stroke the same shape.
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, 0xFF111111);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    return assetgen::PngWriter::encode(canvas.surface());
}

std::vector<uint8_t> curtains() {
    const int w = 2800, h = 1500;
    Canvas canvas(w, h);
    cairo_t* cr = canvas.context();
    auto drape = [&](double x0, double x1, double bottom) {
        cairo_pattern_t* cloth = cairo_pattern_create_linear(x0, 0, x1, 0);
        // Nine stops alternate 0.8 and 0.55 red, light at both ends. They are fractions of the
        // width, so a wider drape gets broader folds, not more.
        for (int fold = 0; fold <= 8; ++fold) {
            const double shade = fold % 2 ? 0.55 : 0.8;
            cairo_pattern_add_color_stop_rgb(cloth, fold / 8.0, shade, 0.08, 0.12);
        }
        cairo_rectangle(cr, x0, 0, x1 - x0, bottom);
        cairo_set_source(cr, cloth);
        cairo_fill(cr);
        cairo_pattern_destroy(cloth);
    };
    drape(0, 680, h);
    drape(w - 760, w, h);
    // Drawn last to cover the tops of the side drapes; below it the stage shows from x 680 to
    // 2040.
    drape(0, w, 380);
    // The valance's scalloped hem.
    Canvas::setColor(cr, 0xFFE0B040);
    for (double x = 0; x < w; x += 140) {
        // With y pointing down, 0 to pi traces the lower half circle. Twenty scallops of 140 fill
        // the 2800 width exactly, and the lines cairo adds between arcs lie along y 380, adding no
        // area.
        cairo_arc(cr, x + 70, 380, 70, 0, M_PI);
    }
    cairo_fill(cr);
    return assetgen::PngWriter::encode(canvas.surface());
}

}  // namespace

// Each drawing function uses its own canvas and returns encoded PNG bytes, so the pieces don't
// depend on each other's order.
ASSETGEN_GENERATOR(stage_default) {
    const std::string dir = "assets/shared/images/";
    tree.add(dir + "stageback.png", back(), "stage_default");
    tree.add(dir + "stagefront.png", front(), "stage_default");
    tree.add(dir + "stage_light.png", light(), "stage_default");
    tree.add(dir + "stagecurtains.png", curtains(), "stage_default");
}
