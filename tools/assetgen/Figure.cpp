/*
 * Draws cartoon figures with cairo from a Look, which fixes colours and build, and a Pose, which
 * holds the joints and the face for one frame. The pose functions return a list of poses;
 * addAnimation() renders them through renderFrame() and drawFigure() into a sprite sheet.
 * Coordinates have y growing downwards, with the origin between the feet for a body and at the
 * centre for a head. Shapes are painted back to front, so the order of calls decides what covers
 * what. Helpers build a path and finish it with fillInk() or ink(), which use it up.
 */
#include "Figure.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen::figure {

namespace {

constexpr uint32_t kInk = 0xFF1E1A2E;
constexpr double kLine = 5;
constexpr double kLegPart = 76;  // thigh and shin
constexpr double kTorso = 150;
constexpr double kHeadRadius = 72;

struct Vec {
    double x, y;
};

// A colour a little darker, for the shaded side of a shape.
uint32_t darker(uint32_t argb, double factor = 0.78) {
    auto part = [&](int shift) { return uint32_t(((argb >> shift) & 0xFF) * factor) << shift; };
    return (argb & 0xFF000000) | part(16) | part(8) | part(0);
}

void strokeLimb(cairo_t* cr, Vec a, Vec b, Vec c, double width, uint32_t color) {
    // The same line is stroked twice: first in ink and 10 wider, then in colour on top. What shows
    // of the ink is a rim of 5 on either side, and the joint has no line across it.
    for (int pass = 0; pass < 2; ++pass) {
        cairo_move_to(cr, a.x, a.y);
        cairo_line_to(cr, b.x, b.y);
        cairo_line_to(cr, c.x, c.y);
        Canvas::setColor(cr, pass == 0 ? kInk : color);
        cairo_set_line_width(cr, pass == 0 ? width + 2 * kLine : width);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
    }
}

void drawLeg(cairo_t* cr, const Look& look, double hipX, double hipY, double footX, int side) {
    const double d = std::max(20.0, std::hypot(footX - hipX, -hipY));
    // Clamped to 0 when the hip is further away than both parts reach, which leaves the leg
    // straight.
    const double knee = std::sqrt(std::max(0.0, kLegPart * kLegPart - d * d / 4));
    const Vec hip{hipX, hipY};
    const Vec foot{footX, -14};
    const Vec kneePoint{(hip.x + foot.x) / 2 + side * knee, (hip.y + foot.y) / 2};
    strokeLimb(cr, hip, kneePoint, foot, 30, look.bottom);
    // Shoe, toe towards the facing side.
    const double toe = look.facing * 14;
    cairo_move_to(cr, foot.x - 20 + toe * 0.2, -2);
    cairo_curve_to(cr, foot.x - 22, -28, foot.x + 18 + toe, -30, foot.x + 24 + toe, -8);
    cairo_curve_to(cr, foot.x + 26 + toe, 0, foot.x + 20 + toe, 4, foot.x + 12, 4);
    cairo_line_to(cr, foot.x - 16, 4);
    cairo_close_path(cr);
    fillInk(cr, look.shoes, 4);
    cairo_move_to(cr, foot.x - 18, -6);
    cairo_line_to(cr, foot.x + 22 + toe, -6);
    Canvas::setColor(cr, look.accent);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
}

void drawTorso(cairo_t* cr, const Look& look, double hipY, double shoulderY) {
    const double top = 54 * look.bulk;
    const double hem = 64 * look.bulk;
    cairo_move_to(cr, -top, shoulderY + 6);
    cairo_curve_to(cr, -top * 0.5, shoulderY - 6, top * 0.5, shoulderY - 6, top, shoulderY + 6);
    cairo_curve_to(cr, top + 14, shoulderY + 60, hem + 6, hipY - 30, hem, hipY + 6);
    cairo_curve_to(cr, hem * 0.4, hipY + 14, -hem * 0.4, hipY + 14, -hem, hipY + 6);
    cairo_curve_to(cr, -hem - 6, hipY - 30, -top - 14, shoulderY + 60, -top, shoulderY + 6);
    cairo_close_path(cr);
    cairo_pattern_t* shade = cairo_pattern_create_linear(-hem, 0, hem, 0);
    auto stop = [&](double at, uint32_t c) {
        cairo_pattern_add_color_stop_rgb(shade, at, ((c >> 16) & 0xFF) / 255.0,
                                         ((c >> 8) & 0xFF) / 255.0, (c & 0xFF) / 255.0);
    };
    // The bright colour sits on the side the figure faces, at gradient position 1 (right) when
    // facing is positive.
    stop(look.facing > 0 ? 1 : 0, look.top);
    stop(look.facing > 0 ? 0 : 1, look.topShade);
    cairo_set_source(cr, shade);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(shade);
    ink(cr, kLine);
    if (look.skirt) {
        cairo_move_to(cr, -hem + 2, hipY - 18);
        cairo_line_to(cr, hem - 2, hipY - 18);
        cairo_line_to(cr, hem + 26, hipY + 34);
        cairo_curve_to(cr, 20, hipY + 44, -20, hipY + 44, -hem - 26, hipY + 34);
        cairo_close_path(cr);
        fillInk(cr, look.topShade, kLine);
    } else {
        // Collar and a chest stripe in the accent colour.
        cairo_move_to(cr, -22, shoulderY + 2);
        cairo_curve_to(cr, -12, shoulderY + 22, 12, shoulderY + 22, 22, shoulderY + 2);
        ink(cr, 4);
        cairo_move_to(cr, -top + 8, shoulderY + 70);
        cairo_line_to(cr, top - 8, shoulderY + 70);
        Canvas::setColor(cr, look.accent);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
}

// The hand's place after an arm of angle `angle` (outward from hanging) and bend `elbow`.
void armPoints(int side, double shoulderX, double shoulderY, double angle, double elbow, Vec& e,
               Vec& h) {
    // Angle 0 hangs straight down, about 1.57 points straight out and 3.14 straight up. For side
    // -1, angle 1.55 and elbow 0 the hand ends about 134 left of the shoulder and 3 below it.
    const double upper = 70, fore = 64;
    e = {shoulderX + side * std::sin(angle) * upper, shoulderY + std::cos(angle) * upper};
    // The elbow adds to the upper arm's angle. With -0.2 and -1.9 the forearm stands at -2.1,
    // pointing inwards and up, so the hand comes in front of the chest.
    const double a2 = angle + elbow;
    h = {e.x + side * std::sin(a2) * fore, e.y + std::cos(a2) * fore};
}

void drawHeld(cairo_t* cr, const Look& look, Vec hand, int side, double angle) {
    if (look.held == Held::Microphone) {
        cairo_save(cr);
        cairo_translate(cr, hand.x, hand.y);
        // A fixed tilt towards the middle of the body, whatever the arm does.
        cairo_rotate(cr, -side * 0.6);
        roundedRect(cr, -6, -34, 12, 40, 5);
        fillInk(cr, 0xFF2C2C38, 3);
        ellipse(cr, 0, -40, 13, 13);
        fillInk(cr, 0xFFB8BCC8, 3.5);
        cairo_restore(cr);
    } else if (look.held == Held::Popper) {
        cairo_save(cr);
        cairo_translate(cr, hand.x, hand.y);
        // Turns the cone into the forearm's direction. At angle pi/2 the turn is 0 and the cone,
        // drawn along x, points straight out.
        cairo_rotate(cr, -side * (angle - M_PI / 2));
        cairo_move_to(cr, 0, -10);
        cairo_line_to(cr, side * 50, -20);
        cairo_line_to(cr, side * 50, 20);
        cairo_line_to(cr, 0, 10);
        cairo_close_path(cr);
        fillInk(cr, look.accent, 3.5);
        cairo_move_to(cr, side * 18, -13);
        cairo_line_to(cr, side * 18, 13);
        Canvas::setColor(cr, 0xFFFFE066);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
}

// Draws limb, hand and then the held item, so the item covers the hand. The sum angle + elbow
// handed on is the direction of the forearm.
void drawArm(cairo_t* cr, const Look& look, int side, double shoulderX, double shoulderY,
             double angle, double elbow, bool holds) {
    Vec e, h;
    armPoints(side, shoulderX, shoulderY, angle, elbow, e, h);
    strokeLimb(cr, {shoulderX, shoulderY}, e, h, 26, look.top);
    // Cuff and hand.
    ellipse(cr, h.x, h.y, 14, 14);
    fillInk(cr, look.skin, 4);
    if (holds)
        drawHeld(cr, look, h, side, angle + elbow);
}

void drawConfetti(cairo_t* cr, double x, double y, int side, double size) {
    static const uint32_t colours[] = {0xFFFFE066, 0xFFFF6F91, 0xFF6FE0FF, 0xFF9BFF6F, 0xFFFFA94D};
    // The pieces are placed by arithmetic on i, with no random numbers, so a frame comes out the
    // same in each build. Their distance runs from 0.35 to 1 times size; for i = 1, 37 % 11 = 4
    // gives 0.61.
    for (int i = 0; i < 14; ++i) {
        const double a = (i * 2.399963) - 1.2;
        const double r = size * (0.35 + 0.65 * ((i * 37 % 11) / 10.0));
        const double px = x + side * std::cos(a * 0.5) * r;
        const double py = y + std::sin(a) * r * 0.6;
        cairo_save(cr);
        cairo_translate(cr, px, py);
        cairo_rotate(cr, a * 2);
        cairo_rectangle(cr, -6, -3, 12, 6);
        cairo_restore(cr);
        Canvas::setColor(cr, colours[i % 5]);
        cairo_fill_preserve(cr);
        ink(cr, 2);
    }
    // Puff of smoke at the muzzle.
    ellipse(cr, x + side * 10, y, 20 + size * 0.1, 16 + size * 0.08);
    Canvas::setColor(cr, 0xCCF5F5F5);
    cairo_fill_preserve(cr);
    ink(cr, 3);
}

// Runs twice per head: with back set before the face is drawn, for hair that shows behind it, and
// without it afterwards, for hair over the forehead. Styles with nothing behind return from the
// first pass without drawing.
void drawHair(cairo_t* cr, const Look& look, bool back) {
    const double r = kHeadRadius;
    const int f = look.facing;
    Canvas::setColor(cr, look.hair);
    switch (look.hairStyle) {
        case Hair::Spiky:
            if (back)
                return;
            cairo_move_to(cr, -r - 2, -6);
            // Walks from the left over the top to the right in steps of pi/8. Even steps are tips
            // at radius 106, odd ones valleys at 70, which makes five spikes; the tips lean 10
            // away from the facing side.
            for (int i = 0; i <= 8; ++i) {
                const double a = M_PI + i * M_PI / 8;
                const double spike = (i % 2 == 0) ? r + 34 : r - 2;
                cairo_line_to(cr, std::cos(a) * spike - f * (i % 2 == 0 ? 10 : 0),
                              std::sin(a) * spike - 4);
            }
            cairo_line_to(cr, r + 2, -6);
            cairo_curve_to(cr, r * 0.4, -r * 0.45, -r * 0.4, -r * 0.45, -r - 2, -6);
            cairo_close_path(cr);
            fillInk(cr, look.hair, kLine);
            break;
        case Hair::Bob:
            if (back) {
                cairo_move_to(cr, -r - 16, 40);
                cairo_curve_to(cr, -r - 26, -r - 40, r + 26, -r - 40, r + 16, 40);
                cairo_curve_to(cr, r, 56, -r, 56, -r - 16, 40);
                cairo_close_path(cr);
                fillInk(cr, look.hair, kLine);
                return;
            }
            cairo_move_to(cr, -r - 4, 4);
            cairo_curve_to(cr, -r - 6, -r - 24, r + 6, -r - 24, r + 4, 4);
            cairo_curve_to(cr, r * 0.6, -r * 0.2, f * 10, -r * 0.5, -f * 20, -r * 0.32);
            cairo_curve_to(cr, -r * 0.4, -r * 0.2, -r * 0.8, -r * 0.1, -r - 4, 4);
            cairo_close_path(cr);
            fillInk(cr, look.hair, kLine);
            break;
        case Hair::Slick:
            if (back)
                return;
            cairo_move_to(cr, f * (r + 2), -4);
            // Multiplying x by f mirrors the whole shape, so one set of numbers serves both
            // directions.
            cairo_curve_to(cr, f * (r + 6), -r - 30, -f * (r - 10), -r - 34, -f * (r + 26),
                           -r * 0.2);
            cairo_curve_to(cr, -f * (r + 10), -r * 0.5, -f * r * 0.4, -r * 0.7, f * (r + 2), -4);
            cairo_close_path(cr);
            fillInk(cr, look.hair, kLine);
            cairo_move_to(cr, f * r * 0.5, -r * 0.8);
            cairo_curve_to(cr, 0, -r * 0.95, -f * r * 0.5, -r * 0.8, -f * r * 0.9, -r * 0.4);
            Canvas::setColor(cr, 0x66FFFFFF);
            cairo_set_line_width(cr, 5);
            cairo_stroke(cr);
            break;
        case Hair::Buzz:
        case Hair::Bun:
            if (back) {
                if (look.hairStyle == Hair::Bun) {
                    // The knot belongs to the back pass, so the head drawn later hides its lower
                    // edge.
                    ellipse(cr, -f * 10, -r - 18, 30, 26);
                    fillInk(cr, look.hair, kLine);
                }
                return;
            }
            cairo_move_to(cr, -r - 1, -8);
            cairo_curve_to(cr, -r - 4, -r - 14, r + 4, -r - 14, r + 1, -8);
            cairo_curve_to(cr, r * 0.5, -r * 0.5, -r * 0.5, -r * 0.5, -r - 1, -8);
            cairo_close_path(cr);
            fillInk(cr, look.hair, kLine);
            break;
    }
}

void drawHat(cairo_t* cr, const Look& look) {
    const double r = kHeadRadius;
    const int f = look.facing;
    if (look.hat == Hat::Cap) {
        cairo_move_to(cr, -r - 4, -r * 0.35);
        cairo_curve_to(cr, -r - 2, -r - 30, r + 2, -r - 30, r + 4, -r * 0.35);
        cairo_close_path(cr);
        fillInk(cr, look.accent, kLine);
        // Brim towards the facing side.
        cairo_move_to(cr, f * (r * 0.1), -r * 0.4);
        cairo_curve_to(cr, f * (r + 20), -r * 0.55, f * (r + 50), -r * 0.4, f * (r + 46),
                       -r * 0.25);
        cairo_curve_to(cr, f * (r + 20), -r * 0.2, f * r * 0.3, -r * 0.22, f * (r * 0.1), -r * 0.4);
        cairo_close_path(cr);
        fillInk(cr, darker(look.accent), kLine);
        ellipse(cr, 0, -r - 6, 8, 6);
        fillInk(cr, darker(look.accent), 3);
    } else if (look.hat == Hat::Bow) {
        const double bx = -f * 40, by = -r + 4;
        for (int s : {-1, 1}) {
            cairo_move_to(cr, bx, by);
            cairo_line_to(cr, bx + s * 32, by - 20);
            cairo_line_to(cr, bx + s * 32, by + 20);
            cairo_close_path(cr);
            fillInk(cr, look.accent, 4);
        }
        ellipse(cr, bx, by, 9, 9);
        fillInk(cr, darker(look.accent), 3.5);
    }
}

// The eye colour shows in the three open states only, as the others are drawn in ink lines. side
// affects the brow alone: -1 for the left eye, 1 for the right.
void drawEye(cairo_t* cr, const Look& look, const Pose& pose, double x, double y, int side) {
    switch (pose.eyes) {
        case Eyes::Open:
        case Eyes::Sad:
        case Eyes::Wide: {
            const double rx = pose.eyes == Eyes::Wide ? 17 : 13;
            const double ry = pose.eyes == Eyes::Wide ? 21 : 17;
            ellipse(cr, x, y, rx, ry);
            fillInk(cr, 0xFFFFFFFF, 3.5);
            const double pr = pose.eyes == Eyes::Wide ? 5 : 7.5;
            // Gaze and facing add up: lookX -1 with facing -1 moves the pupil 7 left. The fixed 2
            // downwards applies even when lookY is 0.
            ellipse(cr, x + pose.lookX * 5 + look.facing * 2, y + pose.lookY * 6 + 2, pr, pr + 1);
            Canvas::setColor(cr, look.eyeColor);
            cairo_fill(cr);
            ellipse(cr, x + pose.lookX * 5 + look.facing * 2 - 2, y + pose.lookY * 6 - 1, 2, 2);
            Canvas::setColor(cr, 0xFFFFFFFF);
            cairo_fill(cr);
            break;
        }
        case Eyes::Closed:
            cairo_move_to(cr, x - 12, y);
            cairo_curve_to(cr, x - 6, y + 8, x + 6, y + 8, x + 12, y);
            ink(cr, 4.5);
            break;
        case Eyes::Happy:
            cairo_move_to(cr, x - 12, y + 4);
            cairo_curve_to(cr, x - 6, y - 10, x + 6, y - 10, x + 12, y + 4);
            ink(cr, 4.5);
            break;
        case Eyes::Cross:
            cairo_move_to(cr, x - 10, y - 10);
            cairo_line_to(cr, x + 10, y + 10);
            cairo_move_to(cr, x + 10, y - 10);
            cairo_line_to(cr, x - 10, y + 10);
            ink(cr, 5);
            break;
    }
    // Brows: the inner end raised when worried.
    const double inner = pose.eyes == Eyes::Sad ? -8 : (pose.mouth == Mouth::Wide ? -4 : 0);
    const double outer = pose.eyes == Eyes::Sad ? 4 : -2;
    const double innerX = x - side * 12, outerX = x + side * 12;
    cairo_move_to(cr, innerX, y - 26 + inner);
    cairo_line_to(cr, outerX, y - 26 + outer);
    ink(cr, 5);
}

void drawMouth(cairo_t* cr, const Pose& pose, double x, double y) {
    switch (pose.mouth) {
        case Mouth::Smile:
            cairo_move_to(cr, x - 14, y - 2);
            cairo_curve_to(cr, x - 6, y + 8, x + 6, y + 8, x + 14, y - 2);
            ink(cr, 4.5);
            break;
        case Mouth::Flat:
            cairo_move_to(cr, x - 10, y + 2);
            cairo_line_to(cr, x + 10, y + 2);
            ink(cr, 4.5);
            break;
        case Mouth::Frown:
            cairo_move_to(cr, x - 13, y + 8);
            cairo_curve_to(cr, x - 6, y - 2, x + 6, y - 2, x + 13, y + 8);
            ink(cr, 4.5);
            break;
        case Mouth::Grin:
            cairo_move_to(cr, x - 20, y - 4);
            cairo_line_to(cr, x + 20, y - 4);
            cairo_curve_to(cr, x + 18, y + 20, x - 18, y + 20, x - 20, y - 4);
            cairo_close_path(cr);
            fillInk(cr, 0xFF7A1F2E, 4);
            cairo_rectangle(cr, x - 16, y - 3, 32, 6);
            Canvas::setColor(cr, 0xFFFFFFFF);
            cairo_fill(cr);
            break;
        case Mouth::Open:
        case Mouth::Wide: {
            const double rx = pose.mouth == Mouth::Wide ? 19 : 13;
            const double ry = pose.mouth == Mouth::Wide ? 20 : 14;
            ellipse(cr, x, y + 4, rx, ry);
            fillInk(cr, 0xFF7A1F2E, 4);
            ellipse(cr, x, y + 4 + ry * 0.5, rx * 0.6, ry * 0.35);
            Canvas::setColor(cr, 0xFFFF7A8A);
            cairo_fill(cr);
            break;
        }
    }
}

}  // namespace

// Strokes the current path and clears it, so a caller that also wants a fill must fill first with
// cairo_fill_preserve().
void ink(cairo_t* cr, double width) {
    Canvas::setColor(cr, kInk);
    cairo_set_line_width(cr, width);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_stroke(cr);
}

// Fills before stroking, so the inner half of the outline lies over the colour. The ink colour,
// width, join and cap stay set on cr afterwards.
void fillInk(cairo_t* cr, uint32_t color, double width) {
    Canvas::setColor(cr, color);
    cairo_fill_preserve(cr);
    ink(cr, width);
}

// Adds a path without painting it. The scale is undone before the caller strokes, otherwise the
// pen would be stretched with the circle. Neither radius may be 0, since cairo rejects such a
// scale.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_restore(cr);
}

// cairo joins the four corner arcs with straight lines. The radius should not exceed half the
// shorter side, or the corners overlap.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double r) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// Expects the origin at the centre of the head. The order matters: back hair, ears, face, eyes,
// glasses, mouth, front hair and hat lie on top of one another in that sequence.
void drawHead(cairo_t* cr, const Look& look, const Pose& pose) {
    const double r = kHeadRadius;
    drawHair(cr, look, true);
    for (int s : {-1, 1}) {
        ellipse(cr, s * (r - 2), 8, 14, 18);
        fillInk(cr, look.skin, 4);
    }
    ellipse(cr, 0, 0, r, r * 0.96);
    cairo_pattern_t* skin = cairo_pattern_create_radial(-look.facing * 14, -20, 8, 0, 0, r * 1.2);
    const uint32_t s = look.skin, d = darker(look.skin, 0.86);
    cairo_pattern_add_color_stop_rgb(skin, 0, ((s >> 16) & 0xFF) / 255.0, ((s >> 8) & 0xFF) / 255.0,
                                     (s & 0xFF) / 255.0);
    cairo_pattern_add_color_stop_rgb(skin, 1, ((d >> 16) & 0xFF) / 255.0, ((d >> 8) & 0xFF) / 255.0,
                                     (d & 0xFF) / 255.0);
    cairo_set_source(cr, skin);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(skin);
    ink(cr, kLine);
    // Cheeks.
    for (int side : {-1, 1}) {
        ellipse(cr, side * 40 + look.facing * 6, 26, 11, 7);
        Canvas::setColor(cr, 0x55FF6F7F);
        cairo_fill(cr);
    }
    // Moving the features 8 to one side, while the outline stays, makes the head look turned.
    const double shift = look.facing * 8;
    drawEye(cr, look, pose, -26 + shift, -2, -1);
    drawEye(cr, look, pose, 26 + shift, -2, 1);
    if (look.glasses) {
        for (int side : {-1, 1}) {
            roundedRect(cr, side * 26 + shift - 19, -20, 38, 34, 8);
            // The glass is translucent and must follow the eyes, which show through it.
            Canvas::setColor(cr, 0x3399DDFF);
            cairo_fill_preserve(cr);
            ink(cr, 4.5);
        }
        // The bridge spans the gap between the inner lens edges: 26 - 19 = 7 on either side.
        cairo_move_to(cr, shift - 7, -6);
        cairo_line_to(cr, shift + 7, -6);
        ink(cr, 4);
    }
    drawMouth(cr, pose, shift, 36);
    drawHair(cr, look, false);
    drawHat(cr, look);
}

// Draws a whole figure with its feet at (footX, footY). The group collects it on a transparent
// layer, so the washes and the fade at the end work on the finished figure and not on what the
// canvas already holds.
void drawFigure(cairo_t* cr, const Look& look, const Pose& pose, double footX, double footY) {
    cairo_push_group(cr);
    cairo_save(cr);
    // lift is applied before the scale, so it is not multiplied by size, and the shadow rises with
    // the feet. The lean turns about the feet because the rotation comes after the move.
    cairo_translate(cr, footX, footY - pose.lift);
    cairo_scale(cr, look.size, look.size);
    cairo_rotate(cr, pose.lean);

    // Shadow.
    ellipse(cr, 0, 2, 88, 12);
    Canvas::setColor(cr, 0x44000000);
    cairo_fill(cr);

    // A standing figure has its hips at -150, 2 short of the full leg length, so the knees keep a
    // slight bend. A positive bob lowers the hips while the feet stay, and drawLeg() bends the
    // legs to fit.
    const double hipY = -2 * kLegPart + 2 + pose.bob;
    const double shoulderY = hipY - kTorso * pose.stretch;
    const double legSpread = pose.kneel ? 38 : 28;
    drawLeg(cr, look, -legSpread, hipY, -34, -1);
    drawLeg(cr, look, legSpread, hipY, 34, 1);
    drawTorso(cr, look, hipY, shoulderY);

    const double shoulderX = 52 * look.bulk;
    // The item goes to the arm on the side away from facing: the left one when facing right.
    const bool rightHolds = look.facing > 0 ? false : true;
    // Head, tilted about the neck.
    cairo_save(cr);
    cairo_translate(cr, 0, shoulderY - 62);
    cairo_rotate(cr, pose.headTilt);
    drawHead(cr, look, pose);
    cairo_restore(cr);

    // Arms follow the head, so a raised arm covers it where the two overlap.
    drawArm(cr, look, -1, -shoulderX, shoulderY + 16, pose.armL, pose.elbowL, !rightHolds);
    drawArm(cr, look, 1, shoulderX, shoulderY + 16, pose.armR, pose.elbowR, rightHolds);
    if (pose.burst > 0) {
        Vec e, h;
        const bool left = !rightHolds;
        // Finds the same hand as drawArm() did, so the two calls must be given matching arguments.
        armPoints(left ? -1 : 1, left ? -shoulderX : shoulderX, shoulderY + 16,
                  left ? pose.armL : pose.armR, left ? pose.elbowL : pose.elbowR, e, h);
        const double a = (left ? pose.armL + pose.elbowL : pose.armR + pose.elbowR);
        const int side = left ? -1 : 1;
        // Starts 60 along the forearm from the hand, just past the cone's 50.
        drawConfetti(cr, h.x + side * std::sin(a) * 60, h.y + std::cos(a) * 60, side, pose.burst);
    }
    cairo_restore(cr);

    // Washes over the drawn pixels only.
    cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
    if (pose.tint > 0) {
        cairo_set_source_rgba(cr, 0.35, 0.25, 0.75, 0.55 * pose.tint);
        cairo_paint(cr);
    }
    if (pose.glow > 0) {
        cairo_set_source_rgba(cr, 1, 1, 0.9, 0.7 * pose.glow);
        cairo_paint(cr);
    }
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(cr);
    // Fading the finished layer keeps covered parts covered; fading the shapes one by one would
    // let them show through.
    cairo_paint_with_alpha(cr, pose.fade);
}

Pixmap renderFrame(const Look& look, const Pose& pose) {
    Canvas canvas(kFrameWidth, kFrameHeight);
    // The 16 below the feet leaves room for the shadow, which reaches 14 down before scaling.
    drawFigure(canvas.context(), look, pose, kFrameWidth / 2.0, kFrameHeight - 16);
    return canvas.toPixmap();
}

Pixmap renderIconFace(const Look& look, bool losing) {
    Canvas canvas(150, 150);
    cairo_t* cr = canvas.context();
    Pose pose;
    pose.eyes = losing ? Eyes::Sad : Eyes::Open;
    pose.mouth = losing ? Mouth::Frown : Mouth::Smile;
    pose.lookY = losing ? 0.6 : 0;
    cairo_translate(cr, 75, 86);
    cairo_scale(cr, 0.74, 0.74);
    cairo_rotate(cr, losing ? -0.12 : 0.05);
    drawHead(cr, look, pose);
    if (losing) {
        // A drop of sweat.
        cairo_move_to(cr, 64, -58);
        cairo_curve_to(cr, 52, -34, 56, -22, 66, -22);
        cairo_curve_to(cr, 76, -22, 80, -34, 64, -58);
        fillInk(cr, 0xFF8FD3FF, 3.5);
    }
    return canvas.toPixmap();
}

Pixmap renderIcon(const Look& look) {
    Pixmap icon(300, 150);
    icon.blit(renderIconFace(look, false), 0, 0);
    icon.blit(renderIconFace(look, true), 150, 0);
    return icon;
}

// ---------------------------------------------------------------- pose sets

namespace {

double at(int i, int n) {
    // Runs from 0 to 1 with both ends reached: n = 5 gives 0, 0.25, 0.5, 0.75, 1. A single frame
    // gets 0 and avoids dividing by 0.
    return n > 1 ? double(i) / (n - 1) : 0;
}

// The dip of a beat: deepest at the start, settled by the end.
double beatDip(double t) {
    return 16 * std::pow(1 - t, 2);
}

// Returns the basic pose of a direction; left and right mirror each other. A name other than LEFT,
// RIGHT or UP, lower case included, gives the DOWN pose.
Pose singBase(const std::string& dir) {
    Pose p;
    p.mouth = Mouth::Open;
    if (dir == "LEFT") {
        p.lean = -0.1;
        p.armL = 1.55;
        p.elbowL = 0;
        p.armR = -0.2;
        p.elbowR = -1.9;
        p.lookX = -1;
        p.headTilt = -0.08;
    } else if (dir == "RIGHT") {
        p.lean = 0.1;
        p.armR = 1.55;
        p.elbowR = 0;
        p.armL = -0.2;
        p.elbowL = -1.9;
        p.lookX = 1;
        p.headTilt = 0.08;
    } else if (dir == "UP") {
        p.stretch = 1.06;
        p.lift = 8;
        p.armL = 2.7;
        p.elbowL = 0.1;
        p.armR = 2.7;
        p.elbowR = 0.1;
        p.lookY = -1;
        p.mouth = Mouth::Wide;
    } else {  // DOWN
        p.bob = 34;
        p.armL = 0.7;
        p.elbowL = -0.5;
        p.armR = 0.7;
        p.elbowR = -0.5;
        p.lookY = 1;
        p.headTilt = 0.05;
    }
    return p;
}

}  // namespace

std::vector<Pose> idlePoses(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        const double t = at(i, n);
        Pose p;
        p.bob = beatDip(t);
        p.armL = p.armR = 0.22 + 0.12 * (1 - t);
        p.headTilt = 0.04 * std::sin(t * M_PI);
        // n = 5 closes the eyes in frame 2, counted from 0; with fewer than 3 frames there is no
        // blink.
        p.eyes = i == n - 3 ? Eyes::Closed : Eyes::Open;  // a blink near the end
        out.push_back(p);
    }
    return out;
}

// side is -1 or 1 and mirrors the pose. The arm on that side starts at 1.3 and sinks to 1.0, while
// the lean eases from 0.09 to 0.04.
std::vector<Pose> dancePoses(int side, int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        const double t = at(i, n);
        Pose p;
        p.bob = beatDip(t);
        p.lean = side * (0.09 - 0.05 * t);
        p.headTilt = side * 0.14;
        p.lookX = side * 0.6;
        p.armL = side < 0 ? 1.0 + 0.3 * (1 - t) : 0.3;
        p.armR = side > 0 ? 1.0 + 0.3 * (1 - t) : 0.3;
        p.elbowL = p.elbowR = 0.6;
        p.mouth = Mouth::Smile;
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> singPoses(const std::string& dir, int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        // Falls from 1.18 in the first frame to 1 in the last; a single frame stays at 1.18.
        const double k = 1 + 0.18 * (1 - at(i, n));  // overshoot, then settle
        Pose p = singBase(dir);
        p.lean *= k;
        p.bob *= k;
        p.lift *= k;
        // Only raised arms swing along. The 0.96 keeps the overshoot below pi: 2.7 * 1.18 * 0.96 =
        // 3.06, where 2.7 * 1.18 = 3.19 would tip the arm past vertical.
        p.armL *= (p.armL > 1 ? k * 0.96 : 1);
        p.armR *= (p.armR > 1 ? k * 0.96 : 1);
        if (i % 2 == 1)
            p.mouth = p.mouth == Mouth::Wide ? Mouth::Open : Mouth::Wide;
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> missPoses(const std::string& dir, int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p = singBase(dir);
        const double t = at(i, n);
        p.tint = 1 - 0.3 * t;
        p.eyes = Eyes::Sad;
        p.mouth = Mouth::Frown;
        // Even and odd frames sway to opposite sides: LEFT gives -0.06 - 0.03 = -0.09, then -0.03.
        p.lean = p.lean * 0.6 + ((i % 2) ? 0.03 : -0.03);
        p.armL *= 0.75;
        p.armR *= 0.75;
        p.bob += 10;
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> heyPoses(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        const double t = at(i, n);
        p.armR = 2.8 - 0.15 * t;
        p.elbowR = 0.15;
        p.armL = 0.4;
        p.elbowL = -1.2;
        // The hop starts at its highest point and is over by the last frame.
        p.lift = 10 * (1 - t);
        p.eyes = Eyes::Happy;
        p.mouth = Mouth::Grin;
        p.headTilt = 0.1;
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> cheerPoses(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        const double t = at(i, n);
        // This sine and the one for lift are 0 at both ends, so the first and last frames match.
        p.armL = p.armR = 2.6 + 0.2 * std::sin(t * 2 * M_PI);
        p.elbowL = p.elbowR = 0.2;
        p.lift = 18 * std::sin(t * M_PI);
        p.eyes = Eyes::Happy;
        p.mouth = Mouth::Grin;
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> firstDeathPoses(int n) {
    std::vector<Pose> out;
    // A third of the frames is recoil, but at least one: n = 12 gives 4 recoil frames and 8 for
    // the fall.
    const int recoil = std::max(1, n / 3);
    for (int i = 0; i < n; ++i) {
        Pose p;
        if (i < recoil) {
            p.lean = -0.12;
            p.armL = p.armR = 2.2;
            p.elbowL = p.elbowR = 0.4;
            p.eyes = Eyes::Cross;
            p.mouth = Mouth::Wide;
            p.glow = (i % 2 == 0) ? 0.8 : 0.2;
            p.lift = 6;
        } else {
            // Runs from 0 to 1 over the frames that remain; the max avoids dividing by 0 when
            // there is one.
            const double t = double(i - recoil) / std::max(1, n - recoil - 1);
            p.kneel = true;
            // The root makes the drop fast at first: a quarter of the way in, the hips are already
            // at 38 of 76. The body values reached at t = 1 are those deathLoopPoses() starts
            // from, so keep them equal.
            p.bob = 76 * std::sqrt(t);
            p.lean = 0.14 * t;
            p.armL = p.armR = 0.5 - 0.35 * t;
            p.elbowL = p.elbowR = 0.3;
            p.headTilt = 0.35 * t;
            p.eyes = Eyes::Closed;
            p.mouth = Mouth::Frown;
            p.tint = 0.5 * t;
        }
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> deathLoopPoses(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        // Asking for n + 1 steps leaves out t = 1, which would repeat the first frame. n = 4 gives
        // 0, 0.25, 0.5, 0.75.
        const double t = at(i, n + 1);
        p.kneel = true;
        p.bob = 76 - 4 * std::sin(t * 2 * M_PI);
        p.lean = 0.14;
        p.armL = p.armR = 0.15;
        p.elbowL = p.elbowR = 0.3;
        p.headTilt = 0.35 + 0.03 * std::sin(t * 2 * M_PI);
        p.eyes = Eyes::Closed;
        p.mouth = Mouth::Frown;
        p.tint = 0.5;
        out.push_back(p);
    }
    return out;
}

std::vector<Pose> deathConfirmPoses(int n) {
    std::vector<Pose> out;
    for (int i = 0; i < n; ++i) {
        Pose p;
        const double t = at(i, n);
        // The figure is up at t = 0.625 and stays there; it stops kneeling at rise 0.7, when t is
        // about 0.44.
        const double rise = std::min(1.0, t * 1.6);
        p.kneel = rise < 0.7;
        // Starts from the crouch of the death loop, 76 down, so that the two join.
        p.bob = 76 * (1 - rise);
        p.lean = 0.14 * (1 - rise);
        p.armL = p.armR = 0.15 + 2.4 * rise;
        p.elbowL = p.elbowR = 0.2;
        p.eyes = Eyes::Happy;
        p.mouth = Mouth::Grin;
        p.glow = 1 - 0.7 * t;
        out.push_back(p);
    }
    return out;
}

void addAnimation(SparrowWriter& sheet, const std::string& prefix, const Look& look,
                  const std::vector<Pose>& poses) {
    // Frames are numbered from 0 in list order; an empty list adds nothing.
    for (std::size_t i = 0; i < poses.size(); ++i)
        sheet.addTrimmed(frameName(prefix, int(i)), renderFrame(look, poses[i]));
}

}  // namespace assetgen::figure
