// The dialogue box's speech bubble "speech_bubble": a wide white balloon with an ink outline
// and a tail towards the speaker, in four kinds (a side speaker's normal and angry bubble, a
// centre speaker's normal and angry bubble), each with an opening that grows out of the tail
// and a loop. The angry ("loud") bubble is a spiky burst that jitters.
//
// The box draws the sheet at 0.9 of its size from (70, 370) and moves each kind by its own
// offset, so every frame is laid out here in game-screen pixels and mapped back into the
// frame: the balloon's body covers the text area whatever the kind (the typed text starts at
// x 175; its letters show from about y 476 for three rows, 500 for fewer, down to about 645). The
// side bubbles' tails point up and to the right (the box mirrors them for a speaker on the left);
// the centre bubbles' tails point straight up.

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <cmath>

namespace {

using assetgen::Canvas;
using namespace assetgen::figure;

constexpr double kBoxX = 70, kBoxY = 370;  // where the box puts the bubble sprite
constexpr double kBoxScale = 0.9;          // the size the box draws it at
constexpr double kMiddleX = 655;           // the balloon's centre line on the screen

constexpr uint32_t kFill = 0xFFFFFFFF;
constexpr uint32_t kShadow = 0x40000000;

// One kind of bubble: its animation prefixes and the box's offset for it when not mirrored.
struct Kind {
    const char* loopPrefix;
    const char* openPrefix;
    bool angry;
    bool centre;
    double offsetX, offsetY;
};

const Kind kKinds[] = {
    {"speech bubble normal", "Speech Bubble Normal Open", false, false, 10, 10},
    {"AHH speech bubble", "speech bubble loud open", true, false, 50, 75},
    {"speech bubble middle", "Speech Bubble Middle Open", false, true, 10, 10},
    {"AHH Speech Bubble middle", "speech bubble Middle loud open", true, true, 50, 40},
};

// The frame: as wide as keeps its centre on kMiddleX (so mirroring leaves the balloon where it
// is), tall enough for the spikes of the loud kinds.
int frameWidth(const Kind& kind) {
    return int(2 * (kMiddleX - kBoxX + kind.offsetX));
}
int frameHeight(const Kind& kind) {
    if (!kind.angry)
        return 340;
    return kind.centre ? 410 : 440;
}
// The screen place of the frame's top-left corner: the box scales the sprite about its centre.
double frameLeft(const Kind& kind) {
    return kBoxX - kind.offsetX + frameWidth(kind) * (1 - kBoxScale) / 2;
}
double frameTop(const Kind& kind) {
    return kBoxY - kind.offsetY + frameHeight(kind) * (1 - kBoxScale) / 2;
}

// The balloon's body in screen pixels.
struct Body {
    double left, top, right, bottom;
    double cx() const { return (left + right) / 2; }
    double cy() const { return (top + bottom) / 2; }
};

Body bodyOf(const Kind& kind) {
    if (kind.angry)
        return {128, 412, 1182, 668};
    return {135, 415, 1175, 668};
}

// Tail: where it leaves the body and the tip it points to.
struct Tail {
    double baseFrom, baseTo, tipX, tipY;
};

Tail tailOf(const Kind& kind) {
    if (kind.centre)
        return kind.angry ? Tail{kMiddleX - 50, kMiddleX + 40, kMiddleX + 10, 358}
                          : Tail{kMiddleX - 34, kMiddleX + 34, kMiddleX, 381};
    return kind.angry ? Tail{900, 990, 1050, 332} : Tail{915, 995, 1030, 381};
}

void normalOutline(cairo_t* cr, const Body& b, const Tail& t, double wiggle) {
    const double r = 46;
    cairo_new_path(cr);
    cairo_move_to(cr, b.left + r, b.top);
    cairo_line_to(cr, t.baseFrom, b.top);
    cairo_curve_to(cr, t.baseFrom + 10, b.top - 8, t.tipX - 12 + wiggle, t.tipY + 10,
                   t.tipX + wiggle, t.tipY);
    cairo_curve_to(cr, t.tipX - 4 + wiggle, t.tipY + 12, t.baseTo - 6, b.top - 4, t.baseTo, b.top);
    cairo_arc(cr, b.right - r, b.top + r, r, -M_PI / 2, 0);
    cairo_arc(cr, b.right - r, b.bottom - r, r, 0, M_PI / 2);
    cairo_arc(cr, b.left + r, b.bottom - r, r, M_PI / 2, M_PI);
    cairo_arc(cr, b.left + r, b.top + r, r, M_PI, 3 * M_PI / 2);
    cairo_close_path(cr);
}

// A point of a rounded rectangle's outline, `along` pixels clockwise from the top edge's left
// end, with the outward normal there.
struct Rim {
    double x, y, nx, ny;
};

Rim onRim(const Body& b, double radius, double along) {
    const double w = b.right - b.left - 2 * radius, h = b.bottom - b.top - 2 * radius;
    const double arc = M_PI / 2 * radius;
    const double perimeter = 2 * (w + h) + 4 * arc;
    double s = std::fmod(along, perimeter);
    if (s < 0)
        s += perimeter;
    // Edges and corners in turn: top, top-right corner, right, ... starting after the
    // top-left corner.
    const double corners[4][2] = {{b.right - radius, b.top + radius},
                                  {b.right - radius, b.bottom - radius},
                                  {b.left + radius, b.bottom - radius},
                                  {b.left + radius, b.top + radius}};
    const double edges[4] = {w, h, w, h};
    for (int side = 0; side < 4; ++side) {
        const double startAngle = -M_PI / 2 + side * M_PI / 2;  // normal at the edge's start
        const double nx = std::cos(startAngle), ny = std::sin(startAngle);
        if (s < edges[side]) {
            // The edge runs from the previous corner's end towards this corner.
            const double cx = corners[side][0], cy = corners[side][1];
            const double tx = -ny, ty = nx;  // clockwise tangent
            return {cx + nx * radius - tx * (edges[side] - s),
                    cy + ny * radius - ty * (edges[side] - s), nx, ny};
        }
        s -= edges[side];
        if (s < arc) {
            const double a = startAngle + s / radius;
            const double cx = corners[side][0], cy = corners[side][1];
            return {cx + std::cos(a) * radius, cy + std::sin(a) * radius, std::cos(a), std::sin(a)};
        }
        s -= arc;
    }
    return {b.left + radius, b.top, 0, -1};
}

// The loud balloon: spikes all round; `phase` picks one of the jittering spike sets. The tail
// is a wide jagged spike of its own, on the top edge.
void angryOutline(cairo_t* cr, const Body& b, const Tail& t, int phase) {
    constexpr double kRadius = 60;
    constexpr double kSpacing = 62;
    const double perimeter =
        2 * (b.right - b.left + b.bottom - b.top - 4 * kRadius) + 2 * M_PI * kRadius;
    const int spikes = int(perimeter / kSpacing);
    const double step = perimeter / spikes;
    // Where the tail sits on the top edge (which starts at the first point).
    const double tailFrom = t.baseFrom - (b.left + kRadius);
    const double tailTo = t.baseTo - (b.left + kRadius);
    cairo_new_path(cr);
    bool tailDone = false;
    const double jitter = phase % 2 ? 5 : -5;
    for (int i = 0; i < spikes; ++i) {
        const double along = i * step;
        const double tip = along + step / 2 + jitter;
        if (tip > tailFrom - step / 2 && along < tailTo + step / 2) {
            if (!tailDone) {
                tailDone = true;
                const double j = phase % 2 ? 4 : -4;
                const double midY = (b.top + t.tipY) / 2;
                cairo_line_to(cr, t.baseFrom, b.top);
                cairo_line_to(cr, (t.baseFrom + t.tipX) / 2 - 14, midY + 6);
                cairo_line_to(cr, (t.baseFrom + t.tipX) / 2 - 4, midY + 2);
                cairo_line_to(cr, t.tipX + j, t.tipY);
                cairo_line_to(cr, (t.baseTo + t.tipX) / 2 + 8, midY + 16);
                cairo_line_to(cr, (t.baseTo + t.tipX) / 2 + 2, midY + 20);
                cairo_line_to(cr, t.baseTo, b.top);
            }
            continue;
        }
        const Rim base = onRim(b, kRadius, along);
        if (i == 0)
            cairo_move_to(cr, base.x - base.nx * 6, base.y - base.ny * 6);
        else
            cairo_line_to(cr, base.x - base.nx * 6, base.y - base.ny * 6);
        const Rim out = onRim(b, kRadius, tip);
        const double length = 16 + 5 * ((i * 7 + phase * 3) % 5);  // lengths vary and jitter
        cairo_line_to(cr, out.x + out.nx * length, out.y + out.ny * length);
    }
    cairo_close_path(cr);
}

// One frame: the balloon at `grow` of its size about the tail's tip (0 < grow), `phase` for the
// loops' movement.
assetgen::Pixmap drawBubble(const Kind& kind, double grow, int phase) {
    Canvas canvas(frameWidth(kind), frameHeight(kind));
    cairo_t* cr = canvas.context();
    // Draw in screen pixels.
    cairo_scale(cr, 1 / kBoxScale, 1 / kBoxScale);
    cairo_translate(cr, -frameLeft(kind), -frameTop(kind));

    const Body body = bodyOf(kind);
    const Tail tail = tailOf(kind);
    // Grow out of the point where the tail meets the body.
    const double ax = (tail.baseFrom + tail.baseTo) / 2, ay = body.top;
    cairo_translate(cr, ax, ay);
    cairo_scale(cr, grow, grow);
    cairo_translate(cr, -ax, -ay);

    auto outline = [&] {
        if (kind.angry)
            angryOutline(cr, body, tail, phase);
        else
            normalOutline(cr, body, tail, phase % 2 ? 2.5 : 0);
    };
    // A soft shadow below and to the right, then the white balloon in ink.
    cairo_save(cr);
    cairo_translate(cr, 6, 8);
    outline();
    Canvas::setColor(cr, kShadow);
    cairo_fill(cr);
    cairo_restore(cr);
    outline();
    fillInk(cr, kFill, kind.angry ? 7 : 6);
    if (kind.angry) {
        // A second, thin inner rim makes the loud balloon look shaken.
        roundedRect(cr, body.left + 14, body.top + 14, body.right - body.left - 28,
                    body.bottom - body.top - 28, 30);
        Canvas::setColor(cr, 0x30E23B4A);
        cairo_set_line_width(cr, 5);
        cairo_stroke(cr);
    } else {
        // A gloss stroke along the top left corner.
        cairo_new_path(cr);
        cairo_arc(cr, body.left + 46, body.top + 46, 32, M_PI * 1.05, M_PI * 1.45);
        Canvas::setColor(cr, 0x30223060);
        cairo_set_line_width(cr, 6);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    return canvas.toPixmap();
}

}  // namespace

ASSETGEN_GENERATOR(speech_bubble) {
    assetgen::SparrowWriter sheet("speech_bubble.png");
    // The opening grows and eases into the loop's first frame; played backwards it is the
    // closing.
    const double opening[] = {0.2, 0.45, 0.7, 0.88, 0.97, 1.0};
    for (const Kind& kind : kKinds) {
        int i = 0;
        for (double grow : opening)
            sheet.addTrimmed(assetgen::frameName(kind.openPrefix, i++), drawBubble(kind, grow, 0));
        const int loopFrames = kind.angry ? 4 : 2;
        for (int phase = 0; phase < loopFrames; ++phase) {
            // The quiet balloon holds each frame a while: its tail only stirs.
            const int hold = kind.angry ? 2 : 6;
            for (int h = 0; h < hold; ++h)
                sheet.addTrimmed(assetgen::frameName(kind.loopPrefix, phase * hold + h),
                                 drawBubble(kind, 1.0, phase));
        }
    }
    sheet.writeTo(tree, "assets/images/speech_bubble", "speech_bubble");
}
