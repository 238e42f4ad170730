// The stand-in figure shown on the first screen before the title exists: a round little
// singer with a microphone, bouncing in four frames ("bounce0000".."bounce0003").

#include "Canvas.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <cmath>

namespace {

// The drawing below uses fixed coordinates laid out for this size (centre at 150, ground at 282),
// so changing it moves the frame's edges without scaling the figure.
constexpr int kFrameSize = 300;

struct Pose {
    double lift;      // pixels above the ground
    double squashY;   // vertical scale of the body
    double armSwing;  // radians
};

// Strokes the current path and clears it, so a shape that needs a fill must be filled with the
// preserving call first. It leaves the dark ink as the source colour, so the next shape has to set
// its own.
void outline(cairo_t* cr, double width) {
    assetgen::Canvas::setColor(cr, 0xFF1B1B2F);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

// Paints back to front, each part covering the ones before it. Apart from the shadow and the
// floating notes, everything hangs from baseY or the body's centre and size, so a pose moves the
// whole figure together.
void drawFigure(cairo_t* cr, const Pose& pose) {
    const double groundY = 282;
    const double cx = 150;

    // Shadow on the ground: smaller when the figure is up in the air.
    cairo_save(cr);
    // A lift of 36 gives 0.55, an ellipse of 38.5 by 5.5 pixels. Lift must stay below 80: there
    // the scale reaches zero, which cairo rejects as an invalid matrix.
    const double shadow = 1.0 - pose.lift / 80.0;
    cairo_translate(cr, cx, groundY);
    cairo_scale(cr, 70 * shadow, 10 * shadow);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    assetgen::Canvas::setColor(cr, 0x55000000);
    cairo_fill(cr);

    const double baseY = groundY - pose.lift;

    // Feet.
    for (double side : {-1.0, 1.0}) {
        // The scale applies only while the unit circle is added to the path. Restoring before the
        // stroke keeps the outline equally thick all round instead of stretching it with the
        // ellipse.
        cairo_save(cr);
        cairo_translate(cr, cx + side * 34, baseY - 12);
        cairo_scale(cr, 26, 13);
        cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
        cairo_restore(cr);
        assetgen::Canvas::setColor(cr, 0xFFE8453C);
        cairo_fill_preserve(cr);
        outline(cr, 5);
    }

    // Body: a rounded egg, squashed or stretched with the bounce.
    const double bodyH = 170 * pose.squashY, bodyW = 150 / std::sqrt(pose.squashY);
    // The bottom of the body stays 20 pixels above baseY whatever the squash, overlapping the tops
    // of the feet. Dividing the width by the square root keeps width squared times height
    // constant: at 0.90 the body is 153 high and about 158 wide.
    const double bodyCy = baseY - 20 - bodyH / 2;
    cairo_save(cr);
    cairo_translate(cr, cx, bodyCy);
    cairo_scale(cr, bodyW / 2, bodyH / 2);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    cairo_pattern_t* skin =
        cairo_pattern_create_linear(0, bodyCy - bodyH / 2, 0, bodyCy + bodyH / 2);
    cairo_pattern_add_color_stop_rgb(skin, 0, 0.36, 0.80, 0.98);
    cairo_pattern_add_color_stop_rgb(skin, 1, 0.16, 0.50, 0.86);
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this drops only ours; without it each
    // frame would leak one.
    cairo_pattern_destroy(skin);
    outline(cr, 6);

    // Belly patch.
    cairo_save(cr);
    cairo_translate(cr, cx, bodyCy + bodyH * 0.18);
    cairo_scale(cr, bodyW * 0.28, bodyH * 0.24);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
    assetgen::Canvas::setColor(cr, 0xFFF5F0DC);
    cairo_fill(cr);

    // Eyes.
    const double eyeY = bodyCy - bodyH * 0.20;
    for (double side : {-1.0, 1.0}) {
        const double ex = cx + side * 26;
        cairo_arc(cr, ex, eyeY, 17, 0, 2 * M_PI);
        assetgen::Canvas::setColor(cr, 0xFFFFFFFF);
        cairo_fill_preserve(cr);
        outline(cr, 4);
        cairo_arc(cr, ex + 4, eyeY + 2, 8, 0, 2 * M_PI);
        assetgen::Canvas::setColor(cr, 0xFF1B1B2F);
        cairo_fill(cr);
        cairo_arc(cr, ex + 7, eyeY - 2, 3, 0, 2 * M_PI);
        assetgen::Canvas::setColor(cr, 0xFFFFFFFF);
        cairo_fill(cr);
    }

    // Singing mouth: an open smile.
    const double mouthY = bodyCy + bodyH * 0.0;
    cairo_move_to(cr, cx - 24, mouthY);
    cairo_curve_to(cr, cx - 18, mouthY + 26, cx + 18, mouthY + 26, cx + 24, mouthY);
    cairo_close_path(cr);
    assetgen::Canvas::setColor(cr, 0xFF7A1630);
    cairo_fill_preserve(cr);
    outline(cr, 4);

    // Cheeks.
    for (double side : {-1.0, 1.0}) {
        cairo_arc(cr, cx + side * 48, mouthY - 6, 9, 0, 2 * M_PI);
        assetgen::Canvas::setColor(cr, 0x88FF6F91);
        cairo_fill(cr);
    }

    // Arms: the left one waves, the right one holds a microphone up.
    const double shoulderY = bodyCy + bodyH * 0.05;
    for (double side : {-1.0, 1.0}) {
        const double sx = cx + side * bodyW * 0.45;
        // Y grows downwards, so negative angles point up. As armSwing goes from 0 to 0.6 the left
        // arm turns from -2.3 to -2.9, nearly level, while the right moves only from -0.9 to
        // -0.66.
        const double angle = side < 0 ? -2.3 - pose.armSwing : -0.9 + pose.armSwing * 0.4;
        const double hx = sx + std::cos(angle) * 52, hy = shoulderY + std::sin(angle) * 52;
        cairo_move_to(cr, sx, shoulderY);
        cairo_line_to(cr, hx, hy);
        assetgen::Canvas::setColor(cr, 0xFF1B1B2F);
        cairo_set_line_width(cr, 16);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        // The kept path is stroked again at half the width, leaving a dark rim of 4 pixels on each
        // side of the blue.
        cairo_stroke_preserve(cr);
        assetgen::Canvas::setColor(cr, 0xFF3FA9F5);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        if (side > 0) {
            // Microphone: grey handle, dark head.
            cairo_move_to(cr, hx, hy);
            cairo_line_to(cr, hx + 10, hy - 22);
            assetgen::Canvas::setColor(cr, 0xFF9AA0A8);
            cairo_set_line_width(cr, 9);
            cairo_stroke(cr);
            cairo_arc(cr, hx + 13, hy - 30, 11, 0, 2 * M_PI);
            assetgen::Canvas::setColor(cr, 0xFF2D2D3A);
            cairo_fill_preserve(cr);
            outline(cr, 3);
        }
        // Drawn after the microphone so the hand covers the lower end of its handle.
        cairo_arc(cr, hx, hy, 10, 0, 2 * M_PI);
        assetgen::Canvas::setColor(cr, 0xFFF5F0DC);
        cairo_fill_preserve(cr);
        outline(cr, 4);
    }

    // A cap, turned back.
    const double capY = bodyCy - bodyH / 2 + 16;
    cairo_save(cr);
    cairo_translate(cr, cx, capY);
    cairo_scale(cr, bodyW * 0.36, 26);
    // With y pointing down, the sweep from pi to two pi is the upper half of the circle, and
    // closing it gives the cap its flat lower edge.
    cairo_arc(cr, 0, 0, 1, M_PI, 2 * M_PI);
    cairo_close_path(cr);
    cairo_restore(cr);
    assetgen::Canvas::setColor(cr, 0xFFE8453C);
    cairo_fill_preserve(cr);
    outline(cr, 5);
    cairo_rectangle(cr, cx - bodyW * 0.36 - 22, capY - 6, 30, 10);
    assetgen::Canvas::setColor(cr, 0xFFC7302A);
    cairo_fill_preserve(cr);
    outline(cr, 4);

    // Music notes floating beside the singer.
    for (int i = 0; i < 2; ++i) {
        const double nx = 238 + i * 22, ny = 70 + i * 26 - pose.lift * 0.5;
        cairo_arc(cr, nx, ny, 7, 0, 2 * M_PI);
        assetgen::Canvas::setColor(cr, 0xFFFFD23F);
        cairo_fill_preserve(cr);
        outline(cr, 2.5);
        cairo_move_to(cr, nx + 6, ny);
        cairo_line_to(cr, nx + 6, ny - 26);
        cairo_line_to(cr, nx + 16, ny - 20);
        outline(cr, 3);
    }
}

}  // namespace

ASSETGEN_GENERATOR(standin) {
    const Pose poses[] = {
        {0, 0.90, 0.0},
        {22, 1.04, 0.35},
        {36, 1.08, 0.6},
        {14, 1.0, 0.3},
    };
    assetgen::SparrowWriter sheet("standin.png");
    // The bound must match the number of poses above.
    for (int i = 0; i < 4; ++i) {
        assetgen::Canvas canvas(kFrameSize, kFrameSize);
        drawFigure(canvas.context(), poses[i]);
        sheet.add({assetgen::frameName("bounce", i), canvas.toPixmap(), std::nullopt});
    }
    sheet.writeTo(tree, "assets/images/standin", "standin");
}
