// The health sign "bar_up": a wooden board hung from two ropes with a row of ten lamps; frame
// k ("up_bar0000".."up_bar0010") lights k of them, red at the low end through amber to green,
// and the little face on its left goes from worried to beaming.

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <cmath>

namespace {

using assetgen::Canvas;
using namespace assetgen::figure;

// Drawn on a 420 x 150 board, then scaled so that the sign placed at x 890 ends inside the
// 1280-wide screen.
constexpr int kWidth = 420;
constexpr int kHeight = 150;
constexpr double kScale = 370.0 / kWidth;
constexpr int kLamps = 10;

uint32_t lampColour(int index) {
    // Red -> amber -> green along the row.
    const double t = double(index) / (kLamps - 1);
    const double r = t < 0.5 ? 0.93 : 0.93 - (t - 0.5) * 1.3;
    const double g = t < 0.5 ? 0.25 + t * 1.2 : 0.85;
    const double b = 0.25;
    return 0xFF000000 | (uint32_t(r * 255) << 16) | (uint32_t(g * 255) << 8) | uint32_t(b * 255);
}

assetgen::Pixmap drawSign(int lit) {
    Canvas canvas(int(std::ceil(kWidth * kScale)), int(std::ceil(kHeight * kScale)));
    cairo_t* cr = canvas.context();
    cairo_scale(cr, kScale, kScale);
    // Ropes.
    for (double x : {70.0, 350.0}) {
        cairo_move_to(cr, x, 0);
        cairo_line_to(cr, x, 34);
        Canvas::setColor(cr, 0xFFC9A36B);
        cairo_set_line_width(cr, 6);
        cairo_stroke_preserve(cr);
        ink(cr, 2);
    }
    // Board with planks.
    roundedRect(cr, 8, 30, kWidth - 16, kHeight - 38, 14);
    cairo_pattern_t* wood = cairo_pattern_create_linear(0, 30, 0, kHeight - 8);
    cairo_pattern_add_color_stop_rgb(wood, 0, 0.66, 0.45, 0.27);
    cairo_pattern_add_color_stop_rgb(wood, 1, 0.50, 0.32, 0.18);
    cairo_set_source(cr, wood);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(wood);
    ink(cr, 5);
    cairo_move_to(cr, 14, 86);
    cairo_line_to(cr, kWidth - 14, 86);
    Canvas::setColor(cr, 0x55301A0A);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    for (double x : {24.0, double(kWidth - 24)}) {
        ellipse(cr, x, 46, 5, 5);
        fillInk(cr, 0xFFD8D0C0, 2);
    }
    // Face: mood follows the lamps.
    const double mood = lit / double(kLamps);
    ellipse(cr, 60, 88, 34, 34);
    fillInk(cr, 0xFFFFE08A, 4);
    for (int s : {-1, 1}) {
        ellipse(cr, 60 + s * 12, 80, 4.5, 6);
        Canvas::setColor(cr, 0xFF1E1A2E);
        cairo_fill(cr);
    }
    const double curve = (mood - 0.45) * 26;
    cairo_move_to(cr, 46, 98);
    cairo_curve_to(cr, 54, 98 + curve, 66, 98 + curve, 74, 98);
    ink(cr, 4);
    // Lamp row in a dark slot.
    roundedRect(cr, 106, 60, 292, 56, 12);
    fillInk(cr, 0xFF2A1E1A, 4);
    for (int i = 0; i < kLamps; ++i) {
        const double cx = 122 + i * 29;
        if (i < lit) {
            ellipse(cr, cx, 88, 17, 17);
            const uint32_t c = lampColour(i);
            cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                                  (c & 0xFF) / 255.0, 0.35);
            cairo_fill(cr);
        }
        roundedRect(cr, cx - 10, 72, 20, 32, 6);
        fillInk(cr, i < lit ? lampColour(i) : 0xFF4A3C36, 3);
        if (i < lit) {
            roundedRect(cr, cx - 6, 76, 6, 12, 3);
            Canvas::setColor(cr, 0x99FFFFFF);
            cairo_fill(cr);
        }
    }
    return canvas.toPixmap();
}

}  // namespace

ASSETGEN_GENERATOR(health_sign) {
    assetgen::SparrowWriter sheet("bar_up.png");
    for (int k = 0; k <= kLamps; ++k)
        sheet.add({assetgen::frameName("up_bar", k), drawSign(k), std::nullopt});
    sheet.writeTo(tree, "assets/shared/images/bar_up", "health sign");
}
