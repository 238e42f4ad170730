// The door that covers state changes: two steel panels sliding in from the sides until they
// meet ("door closing0000".."door closing0009"), and the same panels sliding apart ("door
// opening0000".."door opening0009"), 24 frames a second.
//
// Each frame is 1280 x 920: the game is 720 high and the opening door is drawn 100 pixels
// lower than the closing one, so both cover the whole screen once shut. Every horizontal
// feature of the panels repeats every 50 pixels, so that shift does not show when one door
// gives way to the other. The opening door is the closing one played backwards, so the two
// share every picture in the sheet.

#include "Canvas.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <array>
#include <cmath>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 920;
constexpr double kPanelWidth = kWidth / 2.0;
constexpr double kRibSpacing = 50;  // must divide the 100-pixel shift between the two doors

// How far each panel has come in, from 0 (out of sight) to 1 (shut), frame by frame: an
// ease-in slide, a small rebound when the panels meet, then shut.
constexpr std::array<double, 10> kClosing = {0.0, 0.06, 0.2, 0.4, 0.62, 0.8, 0.93, 1.0, 0.985, 1.0};

void rgb(cairo_t* cr, double r, double g, double b, double a = 1) {
    cairo_set_source_rgba(cr, r / 255, g / 255, b / 255, a);
}

// The shadow a panel throws ahead of its leading edge. side -1: the left panel, whose leading
// edge is its right side.
void drawShadow(cairo_t* cr, double edgeX, int side) {
    const double reach = 70;
    const double far = edgeX - side * reach;
    cairo_pattern_t* shade = cairo_pattern_create_linear(edgeX, 0, far, 0);
    cairo_pattern_add_color_stop_rgba(shade, 0, 0, 0, 0, 0.55);
    cairo_pattern_add_color_stop_rgba(shade, 1, 0, 0, 0, 0);
    cairo_set_source(cr, shade);
    cairo_rectangle(cr, std::min(edgeX, far), 0, reach, kHeight);
    cairo_fill(cr);
    cairo_pattern_destroy(shade);
}

// One panel, drawn in its own coordinates: x from 0 (outer edge) to kPanelWidth (leading
// edge); the caller mirrors the right panel.
void drawPanel(cairo_t* cr) {
    const double w = kPanelWidth;

    // Body: painted steel, darker towards the wall, lit towards the opening.
    cairo_pattern_t* body = cairo_pattern_create_linear(0, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(body, 0.0, 0x24 / 255.0, 0x1C / 255.0, 0x3D / 255.0);
    cairo_pattern_add_color_stop_rgb(body, 0.55, 0x3A / 255.0, 0x2F / 255.0, 0x5B / 255.0);
    cairo_pattern_add_color_stop_rgb(body, 0.92, 0x52 / 255.0, 0x45 / 255.0, 0x7E / 255.0);
    cairo_pattern_add_color_stop_rgb(body, 1.0, 0x45 / 255.0, 0x39 / 255.0, 0x6C / 255.0);
    cairo_set_source(cr, body);
    cairo_rectangle(cr, 0, 0, w, kHeight);
    cairo_fill(cr);
    cairo_pattern_destroy(body);

    // Pressed ribs: a lit upper lip and a shadowed lower one, every kRibSpacing pixels.
    const double ribLeft = 40, ribRight = w - 120;
    for (double y = 0; y < kHeight; y += kRibSpacing) {
        rgb(cr, 255, 255, 255, 0.10);
        cairo_rectangle(cr, ribLeft, y + 18, ribRight - ribLeft, 3);
        cairo_fill(cr);
        rgb(cr, 0, 0, 0, 0.30);
        cairo_rectangle(cr, ribLeft, y + 21, ribRight - ribLeft, 5);
        cairo_fill(cr);
        // Rivets at both ends of the rib.
        for (double x : {ribLeft - 18, ribRight + 18}) {
            cairo_arc(cr, x, y + 22, 5, 0, 2 * M_PI);
            rgb(cr, 0x1A, 0x14, 0x2C);
            cairo_fill(cr);
            cairo_arc(cr, x - 1.5, y + 20.5, 2.5, 0, 2 * M_PI);
            rgb(cr, 0x9C, 0x90, 0xC8, 0.8);
            cairo_fill(cr);
        }
    }

    // A recessed channel between the ribs and the handle.
    cairo_pattern_t* channel = cairo_pattern_create_linear(w - 100, 0, w - 70, 0);
    cairo_pattern_add_color_stop_rgba(channel, 0, 0, 0, 0, 0.45);
    cairo_pattern_add_color_stop_rgba(channel, 1, 0, 0, 0, 0.05);
    cairo_set_source(cr, channel);
    cairo_rectangle(cr, w - 100, 0, 30, kHeight);
    cairo_fill(cr);
    cairo_pattern_destroy(channel);

    // The pull bar: a round rod along the whole height, lit from the top left.
    const double barX = w - 62, barW = 18;
    cairo_pattern_t* bar = cairo_pattern_create_linear(barX, 0, barX + barW, 0);
    cairo_pattern_add_color_stop_rgb(bar, 0.0, 0.55, 0.52, 0.60);
    cairo_pattern_add_color_stop_rgb(bar, 0.35, 0.95, 0.94, 0.98);
    cairo_pattern_add_color_stop_rgb(bar, 1.0, 0.30, 0.28, 0.36);
    cairo_set_source(cr, bar);
    cairo_rectangle(cr, barX, 0, barW, kHeight);
    cairo_fill(cr);
    cairo_pattern_destroy(bar);
    rgb(cr, 0, 0, 0, 0.35);
    cairo_rectangle(cr, barX + barW, 0, 5, kHeight);
    cairo_fill(cr);

    // The leading edge: a warning strip with a rubber seal.
    const double stripX = w - 36, stripW = 26;
    rgb(cr, 0xF5, 0xC5, 0x42);
    cairo_rectangle(cr, stripX, 0, stripW, kHeight);
    cairo_fill(cr);
    cairo_save(cr);
    cairo_rectangle(cr, stripX, 0, stripW, kHeight);
    cairo_clip(cr);
    rgb(cr, 0x1B, 0x1B, 0x2F);
    for (double y = -kRibSpacing; y < kHeight + kRibSpacing; y += kRibSpacing) {
        cairo_move_to(cr, stripX, y);
        cairo_line_to(cr, stripX + stripW, y + 20);
        cairo_line_to(cr, stripX + stripW, y + 40);
        cairo_line_to(cr, stripX, y + 20);
        cairo_close_path(cr);
        cairo_fill(cr);
    }
    cairo_restore(cr);
    cairo_pattern_t* seal = cairo_pattern_create_linear(w - 10, 0, w, 0);
    cairo_pattern_add_color_stop_rgb(seal, 0, 0.16, 0.16, 0.20);
    cairo_pattern_add_color_stop_rgb(seal, 0.5, 0.30, 0.30, 0.36);
    cairo_pattern_add_color_stop_rgb(seal, 1, 0.08, 0.08, 0.10);
    cairo_set_source(cr, seal);
    cairo_rectangle(cr, w - 10, 0, 10, kHeight);
    cairo_fill(cr);
    cairo_pattern_destroy(seal);

    // The outer edge disappears into the wall's shade.
    cairo_pattern_t* wall = cairo_pattern_create_linear(0, 0, 30, 0);
    cairo_pattern_add_color_stop_rgba(wall, 0, 0, 0, 0, 0.5);
    cairo_pattern_add_color_stop_rgba(wall, 1, 0, 0, 0, 0);
    cairo_set_source(cr, wall);
    cairo_rectangle(cr, 0, 0, 30, kHeight);
    cairo_fill(cr);
    cairo_pattern_destroy(wall);
}

assetgen::Pixmap drawDoors(double closed) {
    assetgen::Canvas canvas(kWidth, kHeight);
    if (closed <= 0)
        return canvas.toPixmap();
    cairo_t* cr = canvas.context();
    const double travel = kPanelWidth * closed;

    // Shadows first, so panels that meet cover them.
    drawShadow(cr, travel, -1);
    drawShadow(cr, kWidth - travel, 1);

    cairo_save(cr);
    cairo_translate(cr, travel - kPanelWidth, 0);
    drawPanel(cr);
    cairo_restore(cr);

    cairo_save(cr);
    cairo_translate(cr, kWidth - travel + kPanelWidth, 0);
    cairo_scale(cr, -1, 1);
    drawPanel(cr);
    cairo_restore(cr);
    return canvas.toPixmap();
}

}  // namespace

ASSETGEN_GENERATOR(door_transition) {
    std::array<assetgen::Pixmap, kClosing.size()> frames;
    for (std::size_t i = 0; i < kClosing.size(); ++i)
        frames[i] = drawDoors(kClosing[i]);

    assetgen::SparrowWriter sheet("transition.png");
    for (std::size_t i = 0; i < frames.size(); ++i)
        sheet.addTrimmed(assetgen::frameName("door closing", int(i)), frames[i]);
    for (std::size_t i = 0; i < frames.size(); ++i)
        sheet.addTrimmed(assetgen::frameName("door opening", int(i)),
                         frames[frames.size() - 1 - i]);
    sheet.writeTo(tree, "assets/images/transition", "door_transition");
}
