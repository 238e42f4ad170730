// The note skins and their hit bursts.
//
// "NOTE_assets": per lane (purple left, blue down, green up, red right) the scrolling arrow
// ("<colour>0000"), a hold piece that tiles seamlessly when stretched ("<colour> hold piece"),
// a rounded hold end ("<colour> hold end"; the left lane's also as "pruple end hold", the name
// the game tries first), and the receptor frames: static ("arrowLEFT"...), pressed ("left
// press"...) and a bright confirm flash ("left confirm"...). "HURTNOTE_assets" has the same names
// in a dark, spiked look that says "do not hit". "noteSplashes" / "HURTnoteSplashes": two burst
// variants per colour ("note splash blue 1").
//
// Frames are drawn large (the game shows notes at 0.7 scale) with thick dark outlines so they
// read against any stage.

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "SparrowWriter.h"

#include <array>
#include <cmath>
#include <string>

namespace {

using assetgen::Canvas;
using assetgen::Pixmap;
using assetgen::SparrowWriter;
using namespace assetgen::figure;

constexpr int kArrowBox = 160;    // note and receptor frames
constexpr int kConfirmBox = 230;  // the confirm flash has room for its glow
constexpr int kHoldWidth = 50;
constexpr int kHoldPieceHeight = 44;
constexpr int kHoldEndHeight = 64;
constexpr int kSplashWidth = 340;
constexpr int kSplashHeight = 350;
constexpr uint32_t kInk = 0xFF1A1626;

struct Lane {
    const char* colour;     // note animation names
    const char* direction;  // receptor prefixes ("left press")
    const char* arrow;      // receptor static prefix ("arrowLEFT")
    double angle;           // rotation of the left-pointing arrow
    uint32_t light, base, deep;
};

const std::array<Lane, 4> kLanes = {{
    {"purple", "left", "arrowLEFT", 0, 0xFFE7A6FF, 0xFFC24BE8, 0xFF7A1FA6},
    {"blue", "down", "arrowDOWN", -M_PI / 2, 0xFFA8F0FF, 0xFF2FB8F5, 0xFF1260B8},
    {"green", "up", "arrowUP", M_PI / 2, 0xFFB8FFB0, 0xFF2FE05A, 0xFF118A33},
    {"red", "right", "arrowRIGHT", M_PI, 0xFFFFB0B8, 0xFFF4425A, 0xFFA8132E},
}};

struct Look {
    uint32_t light, base, deep, outline;
    bool hurt = false;
};

void setRgba(cairo_pattern_t* p, double offset, uint32_t argb) {
    cairo_pattern_add_color_stop_rgba(p, offset, ((argb >> 16) & 0xFF) / 255.0,
                                      ((argb >> 8) & 0xFF) / 255.0, (argb & 0xFF) / 255.0,
                                      ((argb >> 24) & 0xFF) / 255.0);
}

// The arrow outline pointing left, centred on the origin, `size` 1 filling a 160 box.
void arrowPath(cairo_t* cr) {
    cairo_move_to(cr, -62, 0);
    cairo_line_to(cr, -4, -58);
    cairo_line_to(cr, -4, -25);
    cairo_line_to(cr, 58, -25);
    cairo_line_to(cr, 58, 25);
    cairo_line_to(cr, -4, 25);
    cairo_line_to(cr, -4, 58);
    cairo_close_path(cr);
}

// A spiked rim for hurt notes: little teeth along the arrow's outer edges.
void hurtSpikes(cairo_t* cr, uint32_t colour) {
    const double pts[][4] = {{-62, 0, -4, -58}, {-62, 0, -4, 58}, {58, -25, 58, 25}};
    Canvas::setColor(cr, colour);
    for (const auto& e : pts) {
        for (int i = 1; i < 4; ++i) {
            const double t = i / 4.0;
            const double x = e[0] + (e[2] - e[0]) * t, y = e[1] + (e[3] - e[1]) * t;
            double nx = -(e[3] - e[1]), ny = e[2] - e[0];
            const double len = std::hypot(nx, ny);
            nx /= len;
            ny /= len;
            if (nx * x + ny * y < 0) {
                nx = -nx;
                ny = -ny;
            }
            cairo_move_to(cr, x - ny * 7, y + nx * 7);
            cairo_line_to(cr, x + nx * 16, y + ny * 16);
            cairo_line_to(cr, x + ny * 7, y - nx * 7);
            cairo_close_path(cr);
        }
    }
    cairo_fill(cr);
}

void drawArrow(cairo_t* cr, double cx, double cy, double angle, double size, const Look& look) {
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_scale(cr, size, size);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (look.hurt)
        hurtSpikes(cr, look.outline);
    // Dark rim, then the body with a top-lit gradient, then a light inner edge.
    arrowPath(cr);
    Canvas::setColor(cr, look.outline);
    cairo_set_line_width(cr, 16);
    cairo_stroke_preserve(cr);
    cairo_pattern_t* body = cairo_pattern_create_linear(0, -58, 0, 58);
    setRgba(body, 0, look.light);
    setRgba(body, 0.45, look.base);
    setRgba(body, 1, look.deep);
    cairo_set_source(cr, body);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(body);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.55);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    // A gloss stripe across the upper half.
    cairo_save(cr);
    arrowPath(cr);
    cairo_clip(cr);
    cairo_move_to(cr, -70, -60);
    cairo_line_to(cr, 70, -60);
    cairo_line_to(cr, 70, -14);
    cairo_curve_to(cr, 20, -4, -20, -30, -70, -10);
    cairo_close_path(cr);
    cairo_set_source_rgba(cr, 1, 1, 1, 0.22);
    cairo_fill(cr);
    cairo_restore(cr);
    if (look.hurt) {
        // A cross in the tail says "miss me".
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        for (int s : {-1, 1}) {
            cairo_move_to(cr, 14, -13 * s);
            cairo_line_to(cr, 40, 13 * s);
        }
        Canvas::setColor(cr, 0xFFFFE0E0);
        cairo_set_line_width(cr, 7);
        cairo_stroke(cr);
    }
    cairo_restore(cr);
}

Look noteLook(const Lane& lane, bool hurt) {
    if (hurt)
        return {0xFF6E5A72, 0xFF3A2C40, 0xFF140E18, 0xFFB01030, true};
    return {lane.light, lane.base, lane.deep, kInk, false};
}

Pixmap noteFrame(const Lane& lane, bool hurt) {
    Canvas canvas(kArrowBox, kArrowBox);
    drawArrow(canvas.context(), kArrowBox / 2.0, kArrowBox / 2.0, lane.angle, 1.0,
              noteLook(lane, hurt));
    return canvas.toPixmap();
}

// Fills the current path with the hold's lane colour shaded across it (never along it), lit
// from the left, between `inset` and the hold's width less `inset`.
void fillAcross(cairo_t* cr, double inset, const Look& look) {
    cairo_pattern_t* across = cairo_pattern_create_linear(inset, 0, kHoldWidth - inset, 0);
    setRgba(across, 0, look.deep);
    setRgba(across, 0.35, look.light);
    setRgba(across, 0.6, look.base);
    setRgba(across, 1, look.deep);
    cairo_set_source(cr, across);
    cairo_fill(cr);
    cairo_pattern_destroy(across);
}

// A vertical bar whose colour only varies across it, so stretched or stacked pieces join
// without a seam.
void holdBody(cairo_t* cr, double top, double bottom, const Look& look) {
    const double inset = 9;
    cairo_rectangle(cr, inset, top, kHoldWidth - 2 * inset, bottom - top);
    fillAcross(cr, inset, look);
    Canvas::setColor(cr, look.outline);
    cairo_rectangle(cr, 3, top, inset - 3, bottom - top);
    cairo_rectangle(cr, kHoldWidth - inset, top, inset - 3, bottom - top);
    cairo_fill(cr);
}

Pixmap holdPiece(const Lane& lane, bool hurt) {
    Canvas canvas(kHoldWidth, kHoldPieceHeight);
    holdBody(canvas.context(), 0, kHoldPieceHeight, noteLook(lane, hurt));
    return canvas.toPixmap();
}

Pixmap holdEnd(const Lane& lane, bool hurt) {
    Canvas canvas(kHoldWidth, kHoldEndHeight);
    cairo_t* cr = canvas.context();
    const Look look = noteLook(lane, hurt);
    const double r = kHoldWidth / 2.0 - 3;
    holdBody(cr, 0, kHoldEndHeight - r - 4, look);
    // The rounded cap: outline first, then the body colour inside.
    cairo_move_to(cr, 3, kHoldEndHeight - r - 4.5);
    cairo_arc_negative(cr, kHoldWidth / 2.0, kHoldEndHeight - r - 4.5, r, M_PI, 0);
    cairo_close_path(cr);
    Canvas::setColor(cr, look.outline);
    cairo_fill(cr);
    cairo_move_to(cr, 9, kHoldEndHeight - r - 5);
    cairo_arc_negative(cr, kHoldWidth / 2.0, kHoldEndHeight - r - 5, r - 6, M_PI, 0);
    cairo_close_path(cr);
    fillAcross(cr, 9, look);
    return canvas.toPixmap();
}

// The resting receptor: a grey arrow, flatter than the notes, so the coloured notes stand out.
Pixmap receptorStatic(const Lane& lane) {
    Canvas canvas(kArrowBox, kArrowBox);
    drawArrow(canvas.context(), kArrowBox / 2.0, kArrowBox / 2.0, lane.angle, 0.98,
              {0xFFC8D6DE, 0xFF8FA3B0, 0xFF5E6F7C, 0xFF202A33, false});
    return canvas.toPixmap();
}

// Pressed without a note: a smaller, muted lane colour.
Pixmap receptorPress(const Lane& lane, int frame) {
    Canvas canvas(kArrowBox, kArrowBox);
    const double size = 0.86 + 0.03 * frame;
    Look look{lane.base, lane.deep, 0xFF2A2433, 0xFF1A1626, false};
    cairo_t* cr = canvas.context();
    cairo_push_group(cr);
    drawArrow(cr, kArrowBox / 2.0, kArrowBox / 2.0, lane.angle, size, look);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, 0.8);
    return canvas.toPixmap();
}

// A hit: the lane colour at full brightness, a white core and a glow that fades over the
// frames.
Pixmap receptorConfirm(const Lane& lane, int frame, int frames) {
    Canvas canvas(kConfirmBox, kConfirmBox);
    cairo_t* cr = canvas.context();
    const double c = kConfirmBox / 2.0;
    const double t = double(frame) / (frames - 1);
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 20, c, c, c);
    uint32_t g = (lane.light & 0x00FFFFFF) | (uint32_t((0.85 - 0.55 * t) * 255) << 24);
    setRgba(glow, 0, g);
    setRgba(glow, 1, lane.base & 0x00FFFFFF);
    cairo_set_source(cr, glow);
    cairo_paint(cr);
    cairo_pattern_destroy(glow);
    drawArrow(cr, c, c, lane.angle, 1.12 - 0.1 * t,
              {0xFFFFFFFF, lane.light, lane.base, 0xFFFFFFFF, false});
    return canvas.toPixmap();
}

void writeNoteSheet(assetgen::AssetTree& tree, bool hurt) {
    const std::string name = hurt ? "HURTNOTE_assets" : "NOTE_assets";
    SparrowWriter sheet(name + ".png");
    for (const Lane& lane : kLanes)
        sheet.add({assetgen::frameName(std::string(lane.colour), 0), noteFrame(lane, hurt), {}});
    for (const Lane& lane : kLanes) {
        sheet.add({assetgen::frameName(std::string(lane.colour) + " hold piece", 0),
                   holdPiece(lane, hurt),
                   {}});
        // The left lane's end is looked up under a misspelt name first, then the usual one.
        if (std::string(lane.colour) == "purple")
            sheet.add({assetgen::frameName("pruple end hold", 0), holdEnd(lane, hurt), {}});
        sheet.add({assetgen::frameName(std::string(lane.colour) + " hold end", 0),
                   holdEnd(lane, hurt),
                   {}});
    }
    for (const Lane& lane : kLanes) {
        sheet.add({assetgen::frameName(lane.arrow, 0), receptorStatic(lane), {}});
        for (int i = 0; i < 4; ++i)
            sheet.add({assetgen::frameName(std::string(lane.direction) + " press", i),
                       receptorPress(lane, i),
                       {}});
        for (int i = 0; i < 4; ++i)
            sheet.add({assetgen::frameName(std::string(lane.direction) + " confirm", i),
                       receptorConfirm(lane, i, 4),
                       {}});
    }
    sheet.writeTo(tree, "assets/shared/images/" + name, "note skin");
}

// One burst: variant 1 is a ring of petals, variant 2 a star of rays; both grow and fade.
Pixmap splashFrame(const Lane& lane, int variant, int frame, int frames, bool hurt) {
    Canvas canvas(kSplashWidth, kSplashHeight);
    cairo_t* cr = canvas.context();
    const double cx = kSplashWidth / 2.0, cy = kSplashHeight / 2.0;
    const double t = double(frame) / (frames - 1);
    const double fade = 1 - t * t;
    const uint32_t light = hurt ? 0xFFFF6070 : lane.light;
    const uint32_t base = hurt ? 0xFF801020 : lane.base;
    auto rgba = [&](uint32_t c, double a) {
        cairo_set_source_rgba(cr, ((c >> 16) & 0xFF) / 255.0, ((c >> 8) & 0xFF) / 255.0,
                              (c & 0xFF) / 255.0, a);
    };
    const int count = variant == 1 ? 8 : 6;
    const double turn = variant == 1 ? 0.3 * t : 0.5 + 0.6 * t;
    const double reach = 60 + 100 * std::sqrt(t);
    for (int i = 0; i < count; ++i) {
        const double a = turn + i * 2 * M_PI / count;
        cairo_save(cr);
        cairo_translate(cr, cx, cy);
        cairo_rotate(cr, a);
        if (variant == 1) {
            ellipse(cr, reach, 0, 26 * (1 - 0.5 * t), 14 * (1 - 0.5 * t));
        } else {
            cairo_move_to(cr, reach * 0.35, -9);
            cairo_line_to(cr, reach + 20, 0);
            cairo_line_to(cr, reach * 0.35, 9);
            cairo_close_path(cr);
        }
        rgba(base, 0.9 * fade);
        cairo_fill_preserve(cr);
        rgba(light, fade);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
        cairo_restore(cr);
    }
    // Sparkles between the petals, and a bright core early on.
    for (int i = 0; i < count; ++i) {
        const double a = turn + (i + 0.5) * 2 * M_PI / count;
        const double r = reach * 0.75;
        ellipse(cr, cx + std::cos(a) * r, cy + std::sin(a) * r, 6 * fade + 1, 6 * fade + 1);
        rgba(0xFFFFFFFF, fade);
        cairo_fill(cr);
    }
    if (t < 0.6) {
        ellipse(cr, cx, cy, 50 * (1 - t), 50 * (1 - t));
        rgba(light, 0.7 * (1 - t / 0.6));
        cairo_fill(cr);
    }
    return canvas.toPixmap();
}

void writeSplashSheet(assetgen::AssetTree& tree, bool hurt) {
    const std::string name = hurt ? "HURTnoteSplashes" : "noteSplashes";
    SparrowWriter sheet(name + ".png");
    constexpr int kFrames = 5;
    for (int variant = 1; variant <= 2; ++variant) {
        for (const Lane& lane : kLanes) {
            const std::string prefix =
                "note splash " + std::string(lane.colour) + " " + std::to_string(variant);
            for (int f = 0; f < kFrames; ++f)
                sheet.addTrimmed(assetgen::frameName(prefix, f),
                                 splashFrame(lane, variant, f, kFrames, hurt));
        }
    }
    sheet.writeTo(tree, "assets/shared/images/" + name, "note splashes");
}

}  // namespace

ASSETGEN_GENERATOR(note_skin) {
    writeNoteSheet(tree, false);
    writeNoteSheet(tree, true);
}

ASSETGEN_GENERATOR(note_splashes) {
    writeSplashSheet(tree, false);
    writeSplashSheet(tree, true);
}
