// The check box of the option rows ("checkboxanim"): an outlined white box and a thick tick.
//
//   "checkbox0000"                 the empty box (resting, unchecked)
//   "checkbox anim0000".."0006"    the tick drawn in, with a little overshoot
//   "checkbox finish0000"          the box with its tick (resting, checked)
//   "checkbox anim reverse0000".."0004"   the tick shrinking away
//
// The game moves the sprite by a different draw offset for each of the four animations, so
// every frame here has one size and the box sits at that animation's offset inside it: on
// screen the box stays put while the animations change.

#include "Canvas.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int kWidth = 240, kHeight = 220;
constexpr double kBox = 130;
// Where the box's top-left lands relative to the sprite with no offset.
constexpr double kBoxX = 10, kBoxY = 10;

struct Offset {
    double x, y;
};
// The draw offsets the check box uses while each animation plays.
constexpr Offset kUnchecked{0, 2}, kChecking{34, 25}, kChecked{3, 12}, kUnchecking{25, 28};

void drawBox(cairo_t* cr, double x, double y) {
    const double r = 18;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + kBox - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + kBox - r, y + kBox - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + kBox - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
    assetgen::Canvas::setColor(cr, 0xFFFFFFFF);
    cairo_fill_preserve(cr);
    assetgen::Canvas::setColor(cr, 0xFF000000);
    cairo_set_line_width(cr, 9);
    cairo_stroke(cr);
}

// The tick: `progress` of its stroke drawn (0..1), scaled by `scale` about its middle.
void drawTick(cairo_t* cr, double x, double y, double progress, double scale) {
    if (progress <= 0 || scale <= 0)
        return;
    const double p[3][2] = {{x + 28, y + 68}, {x + 58, y + 102}, {x + 132, y + 10}};
    const double cx = x + 75, cy = y + 62;
    const double first = std::hypot(p[1][0] - p[0][0], p[1][1] - p[0][1]);
    const double second = std::hypot(p[2][0] - p[1][0], p[2][1] - p[1][1]);
    const double along = progress * (first + second);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, scale, scale);
    cairo_translate(cr, -cx, -cy);
    cairo_move_to(cr, p[0][0], p[0][1]);
    if (along <= first) {
        const double t = along / first;
        cairo_line_to(cr, p[0][0] + (p[1][0] - p[0][0]) * t, p[0][1] + (p[1][1] - p[0][1]) * t);
    } else {
        const double t = (along - first) / second;
        cairo_line_to(cr, p[1][0], p[1][1]);
        cairo_line_to(cr, p[1][0] + (p[2][0] - p[1][0]) * t, p[1][1] + (p[2][1] - p[1][1]) * t);
    }
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // A white rim keeps the black tick readable where it leaves the box.
    assetgen::Canvas::setColor(cr, 0xFFFFFFFF);
    cairo_set_line_width(cr, 36);
    cairo_stroke_preserve(cr);
    assetgen::Canvas::setColor(cr, 0xFF000000);
    cairo_set_line_width(cr, 24);
    cairo_stroke(cr);
    cairo_restore(cr);
}

assetgen::Pixmap frame(Offset at, double progress, double scale) {
    assetgen::Canvas canvas(kWidth, kHeight);
    cairo_t* cr = canvas.context();
    const double x = kBoxX + at.x, y = kBoxY + at.y;
    drawBox(cr, x, y);
    drawTick(cr, x, y, progress, scale);
    return canvas.toPixmap();
}

}  // namespace

ASSETGEN_GENERATOR(checkbox) {
    assetgen::SparrowWriter sheet("checkboxanim.png");
    sheet.addTrimmed("checkbox0000", frame(kUnchecked, 0, 1));
    const int drawIn = 7;
    for (int i = 0; i < drawIn; ++i) {
        const double t = double(i + 1) / drawIn;
        const double progress = std::min(1.0, t * 1.25);
        const double scale = t < 0.8 ? 1.0 : 1.0 + 0.12 * std::sin((t - 0.8) / 0.2 * M_PI);
        sheet.addTrimmed(assetgen::frameName("checkbox anim", i),
                         frame(kChecking, progress, scale));
    }
    sheet.addTrimmed("checkbox finish0000", frame(kChecked, 1, 1));
    const int away = 5;
    for (int i = 0; i < away; ++i) {
        const double t = double(i + 1) / (away + 1);
        sheet.addTrimmed(assetgen::frameName("checkbox anim reverse", i),
                         frame(kUnchecking, 1, 1.0 - t));
    }
    sheet.writeTo(tree, "assets/images/checkboxanim", "checkbox");
}
