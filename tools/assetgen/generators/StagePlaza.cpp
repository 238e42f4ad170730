// The "plaza" stage: a shopping plaza at the holidays, at night, in the shared library.
//
//   holiday/bgWalls      (3300 x 1760, fit 0.8 at (-1000, -500), scroll 0.2)  the plaza's back:
//                        skylights onto falling snow, a row of shops upstairs, the balcony
//                        slab, the lit shop windows downstairs and the tiled floor
//   holiday/upperBop     (sparrow "Upper Crowd Bob", 2200 x 480, fit 0.85 at (-240, -90))
//                        shoppers on the balcony, bobbing on the beat
//   holiday/bgEscalator  (4000 x 2000, fit 0.9 at (-1100, -600), scroll 0.3)  the balcony's
//                        glass rail and the two escalators coming down on either side
//   holiday/holidayTree  (720 x 1150 at (370, -250), scroll 0.4)  the big decorated tree
//   holiday/bottomBop    (sparrow "Bottom Level Boppers Idle" / "... HEY", 2000 x 520 at
//                        (-300, 140), scroll 0.9)  the crowd on the floor, cheering on "hey"
//   holiday/fgSnow       (2800 x 500 at (-600, 700))  the snowdrift the characters stand in
//   holiday/jolly        (sparrow "jolly idle in fear", 700 x 760 at (-840, 150))  Jolly,
//                        trembling at the far left
//
// and "sounds/Lights_Shut_off": the plaza's lights switched off, a heavy clunk and the hum of
// the lamps dying away.
//
// The camera at zoom 0.8 looks at the floor the characters stand on, feet near y 890.

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "OggWriter.h"
#include "PngWriter.h"
#include "StagePaint.h"
#include "SparrowWriter.h"
#include "Synth.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

using assetgen::Canvas;
using assetgen::PngWriter;
using namespace assetgen::paint;
namespace fig = assetgen::figure;

const std::string kDir = "assets/shared/images/holiday/";

const uint32_t kAwnings[] = {0xFFC8343A, 0xFF2E8B57, 0xFFE8B04A, 0xFF3A6EC8, 0xFFB04AC8};

void snowfall(cairo_t* cr, double x, double y, double w, double h, uint32_t seed, int count,
              uint32_t color) {
    Scatter rng(seed);
    for (int i = 0; i < count; ++i)
        circle(cr, x + rng.range(0, w), y + rng.range(0, h), rng.range(1.5, 4.5), color);
}

// A string of coloured bulbs hanging in a curve from (x0, y) to (x1, y).
void lightString(cairo_t* cr, double x0, double x1, double y, double sag, int bulbs) {
    cairo_move_to(cr, x0, y);
    cairo_curve_to(cr, x0 + (x1 - x0) / 3, y + sag, x1 - (x1 - x0) / 3, y + sag, x1, y);
    Canvas::setColor(cr, 0xFF1E3A22);
    cairo_set_line_width(cr, 4);
    cairo_stroke(cr);
    for (int i = 1; i < bulbs; ++i) {
        const double t = double(i) / bulbs;
        const double bx = x0 + (x1 - x0) * t;
        const double by = y + sag * 0.75 * 4 * t * (1 - t) + 8;
        const uint32_t c = kAwnings[i % 5] | 0xFF000000;
        glow(cr, bx, by, 22, (c & 0x00FFFFFF) | 0x60000000);
        circle(cr, bx, by, 7, c);
    }
}

void shopFront(cairo_t* cr, double x, double y, double w, double h, int index, bool lit) {
    rect(cr, x, y, w, h, 0xFF5A3A2E);
    rect(cr, x + 14, y + 14, w - 28, h - 14, 0xFF2A1C1A);
    // The window, warm when lit.
    vertical(cr, x + 26, y + h * 0.32, w - 52, h * 0.68 - 10, lit ? 0xFFFFE2A0 : 0xFF6A5040,
             lit ? 0xFFE89A4A : 0xFF3A2A24);
    // Goods on shelves: a few boxes and shapes.
    for (int k = 0; k < 5; ++k) {
        const double bx = x + 40 + k * (w - 80) / 5;
        rect(cr, bx, y + h - 60 - (k % 2) * 20, (w - 80) / 6, 40 + (k % 2) * 20,
             kAwnings[(index + k) % 5]);
    }
    rect(cr, x + 26, y + h * 0.62, w - 52, 6, 0xFF8A6A50);
    // Striped awning and the sign above it.
    const uint32_t awning = kAwnings[index % 5];
    for (int k = 0; k < 8; ++k)
        polygon(cr,
                {{x + k * w / 8, y + h * 0.2},
                 {x + (k + 1) * w / 8, y + h * 0.2},
                 {x + (k + 1) * w / 8, y + h * 0.3},
                 {x + (k + 0.5) * w / 8, y + h * 0.34},
                 {x + k * w / 8, y + h * 0.3}},
                k % 2 ? awning : 0xFFF2ECE0);
    rect(cr, x + w * 0.18, y + 18, w * 0.64, h * 0.14, 0xFF2A1C1A);
    rect(cr, x + w * 0.2, y + 22, w * 0.6, h * 0.14 - 8, mix(awning, 0xFFFFFFFF, 0.35));
    for (int k = 0; k < 4; ++k)
        rect(cr, x + w * 0.26 + k * w * 0.13, y + 30, w * 0.08, h * 0.14 - 24, 0xFF2A1C1A);
}

assetgen::Pixmap walls() {
    constexpr int W = 3300, H = 1760;
    Canvas canvas(W, H);
    cairo_t* cr = canvas.context();
    // Ceiling: beams and skylights onto the night, snow falling past them.
    vertical(cr, 0, 0, W, 620, 0xFF2A1418, 0xFF4A2424);
    for (int i = 0; i < 11; ++i) {
        const double x = 60 + i * 300;
        vertical(cr, x, 120, 220, 420, 0xFF0C1230, 0xFF2A3C70);
        snowfall(cr, x, 120, 220, 420, 100 + i, 40, 0xCCF2F6FF);
        rect(cr, x + 104, 120, 12, 420, 0xFF3A2226);
        rect(cr, x, 320, 220, 12, 0xFF3A2226);
        cairo_rectangle(cr, x, 120, 220, 420);
        Canvas::setColor(cr, 0xFF6A3A30);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    for (int i = 0; i < 11; ++i)
        lightString(cr, 60 + i * 300, 360 + i * 300, 575, 60, 9);
    // Upstairs: a row of shops.
    vertical(cr, 0, 600, W, 380, 0xFF6A3A30, 0xFF7A4636);
    for (int i = 0; i < 10; ++i)
        shopFront(cr, 20 + i * 330, 640, 290, 320, i, i % 3 != 1);
    // The balcony slab between the floors, with its gold trim and lights.
    vertical(cr, 0, 960, W, 95, 0xFFF2E2C8, 0xFFC8B08A);
    rect(cr, 0, 960, W, 10, 0xFFD8A848);
    rect(cr, 0, 1045, W, 10, 0xFF8A6A40);
    for (int i = 0; i < 66; ++i)
        glow(cr, 25 + i * 50, 1008, 16, 0xA0FFF0B0);
    // Downstairs: big lit windows.
    vertical(cr, 0, 1055, W, 280, 0xFF5A2E26, 0xFF6A3A2C);
    for (int i = 0; i < 8; ++i)
        shopFront(cr, 40 + i * 410, 1080, 370, 250, i + 3, true);
    // The floor: warm tiles with the shops' light on them.
    vertical(cr, 0, 1330, W, H - 1330, 0xFFB88A64, 0xFF8A5E44);
    for (int row = 0; row < 8; ++row)
        for (int col = 0; col < 34; ++col)
            if ((row + col) % 2)
                rect(cr, col * 100 - (row % 2) * 50, 1330 + row * 55, 100, 55, 0x18000000);
    for (int i = 0; i < 8; ++i)
        glow(cr, 225 + i * 410, 1380, 160, 0x40FFE2A0);
    return canvas.toPixmap();
}

// One shopper of a crowd; `seed` picks the look.
fig::Look shopper(int seed, double size) {
    static const uint32_t tops[] = {0xFFC8343A, 0xFF2E8B57, 0xFF3A6EC8, 0xFFE8B04A,
                                    0xFF8A4AC8, 0xFFE86A9A, 0xFF4AB4B0, 0xFF6A6A7A};
    static const uint32_t skins[] = {0xFFF4C7A1, 0xFFD9A27A, 0xFFA8704A, 0xFF7A4E34, 0xFFF2D2B8};
    static const uint32_t hairs[] = {0xFF3B2A20, 0xFF1A1A22, 0xFFC89A4A, 0xFF8A3A20, 0xFFE8E0D0};
    static const fig::Hair styles[] = {fig::Hair::Spiky, fig::Hair::Bob, fig::Hair::Slick,
                                       fig::Hair::Buzz, fig::Hair::Bun};
    fig::Look look;
    look.top = tops[seed % 8];
    look.topShade = mix(look.top, 0xFF000000, 0.3);
    look.skin = skins[(seed * 3) % 5];
    look.hair = hairs[(seed * 7) % 5];
    look.hairStyle = styles[(seed * 5) % 5];
    look.hat = seed % 4 == 0 ? fig::Hat::Cap : seed % 5 == 2 ? fig::Hat::Bow : fig::Hat::None;
    look.accent = seed % 4 == 0 ? 0xFFC8343A : kAwnings[seed % 5];
    look.skirt = seed % 3 == 1;
    look.bottom = seed % 2 ? 0xFF2B2F45 : 0xFF4A3A2E;
    look.facing = seed % 2 ? 1 : -1;
    look.size = size;
    return look;
}

// A crowd frame: rows of shoppers, each offset in time so the crowd does not move as one.
assetgen::Pixmap crowdFrame(int w, int h, int count, double size, double t, bool hey,
                            uint32_t seed) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.context();
    Scatter rng(seed);
    for (int row = 0; row < 2; ++row) {
        const double rowSize = size * (row == 0 ? 0.85 : 1.0);
        const int n = row == 0 ? count - 1 : count;
        for (int i = 0; i < n; ++i) {
            const double fx = (i + (row == 0 ? 1.0 : 0.5)) * w / (n + 0.5) + rng.range(-25, 25);
            const double fy = h - 8 - (row == 0 ? 36 * size : 0);
            const fig::Look look = shopper(int(seed % 97) + i * 3 + row * 11, rowSize);
            fig::Pose pose;
            if (hey) {
                pose = fig::heyPoses(6)[std::size_t(std::min(5.0, t * 6))];
                if (i % 2)
                    std::swap(pose.armL, pose.armR), std::swap(pose.elbowL, pose.elbowR);
            } else {
                const double dip = std::sin(std::min(1.0, t + 0.1 * (i % 3)) * kPi);
                pose.bob = 16 * dip;
                pose.armL = pose.armR = 0.25 + 0.1 * dip;
                pose.headTilt = 0.06 * ((i % 2) ? dip : -dip);
                pose.eyes = (i + row) % 4 == 0 ? fig::Eyes::Happy : fig::Eyes::Open;
            }
            fig::drawFigure(cr, look, pose, fx, fy);
        }
    }
    return canvas.toPixmap();
}

void crowdSheet(assetgen::AssetTree& tree, const std::string& key, int w, int h, int count,
                double size, uint32_t seed, const std::string& idle, const std::string& hey) {
    assetgen::SparrowWriter sheet(key + ".png");
    constexpr int kIdle = 4, kHey = 4;
    for (int i = 0; i < kIdle; ++i)
        sheet.add({assetgen::frameName(idle, i),
                   crowdFrame(w, h, count, size, double(i) / (kIdle - 1), false, seed),
                   std::nullopt});
    if (!hey.empty())
        for (int i = 0; i < kHey; ++i)
            sheet.add({assetgen::frameName(hey, i),
                       crowdFrame(w, h, count, size, double(i) / (kHey - 1), true, seed),
                       std::nullopt});
    sheet.writeTo(tree, kDir + key, "stage_plaza");
}

void escalator(cairo_t* cr, double topX, double topY, double bottomX, double bottomY) {
    const double width = 170;
    const double dir = bottomX > topX ? 1 : -1;
    // The side panel, the steps and the rubber handrail.
    polygon(cr,
            {{topX, topY},
             {topX + dir * width, topY},
             {bottomX + dir * width, bottomY},
             {bottomX, bottomY},
             {bottomX, bottomY + 90},
             {topX, topY + 90}},
            0xFFB8BCC8);
    polygon(cr,
            {{topX + dir * 14, topY + 4},
             {topX + dir * (width - 14), topY + 4},
             {bottomX + dir * (width - 14), bottomY},
             {bottomX + dir * 14, bottomY}},
            0xFF4A4E5A);
    for (int k = 1; k < 14; ++k) {
        const double t = k / 14.0;
        const double x = topX + (bottomX - topX) * t, y = topY + (bottomY - topY) * t;
        rect(cr, std::min(x + dir * 14, x + dir * (width - 14)), y, width - 28, 5, 0xFF7A7E8A);
    }
    for (double side : {0.0, width}) {
        cairo_move_to(cr, topX + dir * side, topY - 30);
        cairo_line_to(cr, bottomX + dir * side, bottomY - 30);
        Canvas::setColor(cr, 0xFF1E1E24);
        cairo_set_line_width(cr, 16);
        cairo_stroke(cr);
    }
    glow(cr, (topX + bottomX) / 2 + dir * width / 2, (topY + bottomY) / 2 + 60, 140, 0x30A0C8FF);
}

assetgen::Pixmap escalators() {
    constexpr int W = 4000, H = 2000;
    Canvas canvas(W, H);
    cairo_t* cr = canvas.context();
    escalator(cr, 1120, 1040, 1700, 1520);
    escalator(cr, 2880, 1040, 2300, 1520);
    // The balcony's glass rail over the shoppers' feet, and its slab.
    vertical(cr, 0, 960, W, 70, 0x50C8E8FF, 0x70A0C8E8);
    for (int i = 0; i < 40; ++i)
        rect(cr, i * 100, 960, 8, 70, 0xFFD8D8E0);
    rect(cr, 0, 950, W, 14, 0xFFE8E8F0);
    vertical(cr, 0, 1030, W, 50, 0xFFF2E2C8, 0xFFB8A07A);
    rect(cr, 0, 1030, W, 6, 0xFFD8A848);
    // Garlands hanging from the slab.
    for (int i = 0; i < 20; ++i) {
        const double x = i * 200;
        cairo_move_to(cr, x, 1080);
        cairo_curve_to(cr, x + 60, 1130, x + 140, 1130, x + 200, 1080);
        Canvas::setColor(cr, 0xFF2E6B3A);
        cairo_set_line_width(cr, 18);
        cairo_stroke(cr);
        circle(cr, x + 100, 1118, 10, kAwnings[i % 5]);
        circle(cr, x, 1084, 14, 0xFFC8343A);
    }
    return canvas.toPixmap();
}

assetgen::Pixmap tree() {
    constexpr int W = 720, H = 1150;
    Canvas canvas(W, H);
    cairo_t* cr = canvas.context();
    const double cx = W / 2.0;
    rect(cr, cx - 40, 980, 80, 170, 0xFF5A3A24);
    // Five tiers of branches, darker at the back, with a lighter edge.
    for (int tier = 0; tier < 5; ++tier) {
        const double top = 90 + tier * 170, bottom = top + 330, half = 110 + tier * 60;
        polygon(cr, {{cx, top}, {cx + half, bottom}, {cx - half, bottom}}, 0xFF1E5A32);
        polygon(cr, {{cx, top + 20}, {cx + half * 0.8, bottom - 16}, {cx, bottom - 30}},
                0xFF2E7A42);
        for (int k = 0; k < 7; ++k)
            polygon(cr,
                    {{cx - half + k * half / 3.5, bottom - 6},
                     {cx - half + (k + 0.5) * half / 3.5, bottom + 18},
                     {cx - half + (k + 1) * half / 3.5, bottom - 6}},
                    0xFF1E5A32);
    }
    // A gold garland winding down, baubles and lights.
    for (int k = 0; k < 4; ++k) {
        const double y0 = 260 + k * 190;
        const double half = 100 + k * 60;
        cairo_move_to(cr, cx - half, y0);
        cairo_curve_to(cr, cx - half / 2, y0 + 90, cx + half / 2, y0 + 110, cx + half + 30,
                       y0 + 60);
        Canvas::setColor(cr, 0xFFE8C04A);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    Scatter rng(0x7EE);
    for (int i = 0; i < 60; ++i) {
        const double y = rng.range(200, 960);
        const double half = 40 + (y - 90) * 0.33;
        const double x = cx + rng.range(-half, half);
        const uint32_t c = kAwnings[i % 5];
        if (i % 3 == 0) {
            glow(cr, x, y, 26, (c & 0x00FFFFFF) | 0x70000000);
            circle(cr, x, y, 6, 0xFFFFF4D0);
        } else {
            circle(cr, x, y, 15, c);
            circle(cr, x - 5, y - 5, 4, 0xC0FFFFFF);
        }
    }
    // The star.
    glow(cr, cx, 90, 110, 0xA0FFE8A0);
    cairo_move_to(cr, cx, 20);
    for (int k = 1; k <= 10; ++k) {
        const double a = -kPi / 2 + k * kPi / 5;
        const double r = k % 2 ? 30 : 72;
        cairo_line_to(cr, cx + r * std::cos(a), 92 + r * std::sin(a));
    }
    cairo_close_path(cr);
    Canvas::setColor(cr, 0xFFFFD84A);
    cairo_fill(cr);
    return canvas.toPixmap();
}

// The top of a drift: a gentle wave with bumps.
double driftTop(double x, double base) {
    return base + 22 * std::sin(x / 260) + 12 * std::sin(x / 97 + 1.3) + 6 * std::sin(x / 41);
}

assetgen::Pixmap snow(int W, int H, uint32_t top, uint32_t bottom, uint32_t sparkle,
                      uint32_t seed) {
    Canvas canvas(W, H);
    cairo_t* cr = canvas.context();
    cairo_move_to(cr, 0, H);
    for (int x = 0; x <= W; x += 10)
        cairo_line_to(cr, x, driftTop(x, 50));
    cairo_line_to(cr, W, H);
    cairo_close_path(cr);
    cairo_pattern_t* p = cairo_pattern_create_linear(0, 20, 0, H);
    cairo_pattern_add_color_stop_rgb(p, 0, ((top >> 16) & 255) / 255.0, ((top >> 8) & 255) / 255.0,
                                     (top & 255) / 255.0);
    cairo_pattern_add_color_stop_rgb(p, 1, ((bottom >> 16) & 255) / 255.0,
                                     ((bottom >> 8) & 255) / 255.0, (bottom & 255) / 255.0);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
    // Soft shading under the crest, then sparkles and a few tracks.
    for (int x = 0; x < W; x += 180)
        glow(cr, x + 90, driftTop(x + 90, 50) + 60, 110, 0x18304880);
    Scatter rng(seed);
    for (int i = 0; i < 260; ++i) {
        const double x = rng.range(0, W);
        const double y = rng.range(driftTop(x, 50) + 8, H);
        circle(cr, x, y, rng.range(1, 3), sparkle);
    }
    for (int i = 0; i < 14; ++i) {
        const double x = 200 + i * 180 + rng.range(-30, 30), y = 170 + (i % 2) * 40;
        cairo_save(cr);
        cairo_translate(cr, x, y);
        cairo_scale(cr, 1, 0.4);
        cairo_arc(cr, 0, 0, 22, 0, 2 * kPi);
        cairo_restore(cr);
        Canvas::setColor(cr, 0x22203060);
        cairo_fill(cr);
    }
    return canvas.toPixmap();
}

void jollySheet(assetgen::AssetTree& tree) {
    fig::Look look;
    look.top = 0xFFC8202A;
    look.topShade = 0xFF8A141C;
    look.bottom = 0xFF8A141C;
    look.shoes = 0xFF1A1A1A;
    look.hair = 0xFFF2F2EA;
    look.hairStyle = fig::Hair::Bob;
    look.hat = fig::Hat::Cap;
    look.accent = 0xFFC8202A;
    look.skin = 0xFFF2C8A8;
    look.bulk = 1.6;
    look.size = 1.25;
    look.facing = 1;
    assetgen::SparrowWriter sheet("jolly.png");
    for (int i = 0; i < 6; ++i) {
        fig::Pose pose;
        pose.lean = (i % 2 ? 0.025 : -0.025);
        pose.armL = pose.armR = 2.2 + 0.08 * (i % 2);
        pose.elbowL = pose.elbowR = 1.7;
        pose.eyes = fig::Eyes::Wide;
        pose.mouth = fig::Mouth::Wide;
        pose.lookX = 0.8;
        pose.bob = 6 + 3 * (i % 3);
        Canvas canvas(700, 760);
        cairo_t* cr = canvas.context();
        fig::drawFigure(cr, look, pose, 440, 740);
        // The beard, white and round under the chin.
        const double chinY = 740 - 6 - 400 * look.size * 0.72 + pose.bob;
        cairo_save(cr);
        cairo_translate(cr, 440 + (i % 2 ? 3 : -3), chinY);
        cairo_scale(cr, 1.0, 0.8);
        cairo_arc(cr, 0, 0, 70, 0, kPi);
        cairo_restore(cr);
        Canvas::setColor(cr, 0xFFF6F4EE);
        cairo_fill_preserve(cr);
        fig::ink(cr, 5);
        sheet.add({assetgen::frameName("jolly idle in fear", i), canvas.toPixmap(), std::nullopt});
    }
    sheet.writeTo(tree, kDir + "jolly", "stage_plaza");
}

// ------------------------------------------------------------------ the haunted plaza

assetgen::Pixmap evilBackground() {
    constexpr int W = 2600, H = 1800;
    Canvas canvas(W, H);
    cairo_t* cr = canvas.context();
    vertical(cr, 0, 0, W, H, 0xFF05030A, 0xFF2A0A14);
    // Broken skylights: black with a red sky behind.
    for (int i = 0; i < 9; ++i) {
        const double x = 80 + i * 290;
        vertical(cr, x, 160, 200, 380, 0xFF3A0408, 0xFF120206);
        polygon(cr, {{x, 160}, {x + 200, 160}, {x + 120, 300}, {x + 60, 250}}, 0xFF05030A);
        cairo_rectangle(cr, x, 160, 200, 380);
        Canvas::setColor(cr, 0xFF1A0A10);
        cairo_set_line_width(cr, 14);
        cairo_stroke(cr);
    }
    // Dead shops, their windows dark but for a faint red light.
    for (int floor = 0; floor < 2; ++floor) {
        const double y = 700 + floor * 380;
        rect(cr, 0, y - 40, W, 40, 0xFF1A0C12);
        for (int i = 0; i < 8; ++i) {
            const double x = 40 + i * 330;
            rect(cr, x, y, 290, 300, 0xFF140810);
            vertical(cr, x + 26, y + 90, 238, 200, 0xFF200810, 0xFF0A0408);
            if ((i + floor) % 3 == 0)
                glow(cr, x + 145, y + 190, 120, 0x60C01020);
        }
    }
    // Eyes watching from the dark shops.
    Scatter eyes(0xE1E5);
    for (int i = 0; i < 14; ++i) {
        const double x = eyes.range(60, W - 60), y = eyes.range(780, 1300);
        glow(cr, x, y, 40, 0x50FF1020);
        circle(cr, x - 12, y, 5, 0xFFFF3A3A);
        circle(cr, x + 12, y, 5, 0xFFFF3A3A);
    }
    // The old garland, torn and hanging, its bulbs burnt out but for a few.
    for (int i = 0; i < 9; ++i) {
        const double x0 = 40 + i * 290, sag = 70 + (i % 3) * 25;
        cairo_move_to(cr, x0, 1020);
        cairo_curve_to(cr, x0 + 80, 1020 + sag, x0 + 180, 1020 + sag, x0 + 250,
                       1030 + (i % 2) * 60);
        Canvas::setColor(cr, 0xFF0E1410);
        cairo_set_line_width(cr, 8);
        cairo_stroke(cr);
        for (int k = 1; k < 6; ++k) {
            const double bx = x0 + k * 42, by = 1020 + sag * 0.7 * std::sin(k * kPi / 6) + 10;
            if ((i + k) % 4 == 0)
                glow(cr, bx, by, 24, 0x80FF3020);
            circle(cr, bx, by, 7, (i + k) % 4 == 0 ? 0xFFFF5A3A : 0xFF2A1A1A);
        }
    }
    // Dripping from the balcony.
    Scatter rng(0xE7);
    for (int i = 0; i < 60; ++i) {
        const double x = rng.range(0, W), len = rng.range(30, 160);
        polygon(cr, {{x - 8, 1040}, {x + 8, 1040}, {x + 2, 1040 + len}, {x - 2, 1040 + len}},
                0xFF3A0810);
    }
    // Snow has come in over the floor.
    vertical(cr, 0, 1300, W, H - 1300, 0xFF6A6A7A, 0xFF3A3A4A);
    for (int x = 0; x < W; x += 10)
        rect(cr, x, driftTop(x, 1280), 10, 40, 0xFF6A6A7A);
    // A cold mist over the snow.
    for (int x = 100; x < W; x += 260)
        glow(cr, x, 1330, 220, 0x30C0C8E0);
    return canvas.toPixmap();
}

assetgen::Pixmap evilTree() {
    constexpr int W = 760, H = 1200;
    Canvas canvas(W, H);
    cairo_t* cr = canvas.context();
    const double cx = W / 2.0;
    // A bare, crooked trunk with branches like claws.
    polygon(cr, {{cx - 60, H}, {cx - 20, 200}, {cx + 10, 120}, {cx + 30, 210}, {cx + 70, H}},
            0xFF0A0608);
    Scatter rng(0xDEAD);
    for (int k = 0; k < 14; ++k) {
        const double y = 220 + k * 62;
        const double side = k % 2 ? 1 : -1;
        const double reach = 120 + (y - 200) * 0.28 + rng.range(-30, 30);
        polygon(cr,
                {{cx, y},
                 {cx + side * reach * 0.6, y - 40},
                 {cx + side * reach, y - 90 + rng.range(-20, 20)},
                 {cx + side * reach * 0.55, y - 20},
                 {cx, y + 26}},
                0xFF0A0608);
    }
    // Glowing red baubles like eyes in the branches.
    for (int i = 0; i < 24; ++i) {
        const double y = rng.range(240, 1000);
        const double x = cx + rng.range(-1, 1) * (60 + (y - 200) * 0.25);
        glow(cr, x, y, 30, 0x90FF1020);
        circle(cr, x, y, 7, 0xFFFF4A4A);
    }
    glow(cr, cx + 10, 120, 90, 0x80FF2020);
    return canvas.toPixmap();
}

std::vector<float> lightsOff() {
    using namespace assetgen::synth;
    const std::size_t frames = std::size_t(kRate * 1.6);
    Track t(frames);
    Noise noise(0x11947);
    // The switch: a sharp click and a low thump.
    hit(t, Drum::Kick, 0.0, 1.0, noise);
    hit(t, Drum::Snare, 0.0, 0.35, noise);
    // The mains hum of the lamps, dropping in pitch and dying away.
    double phase = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double time = double(i) / kRate;
        const double hz = 120 * std::exp(-time * 0.9);
        phase += hz / kRate;
        const double buzz = std::sin(2 * kPi * phase) + 0.4 * std::sin(6 * kPi * phase);
        const float v = float(0.25 * buzz * std::exp(-time * 2.2) * std::min(1.0, time / 0.02));
        t.add(i, v, v);
    }
    return finish(t, frames, 0.8);
}

}  // namespace

ASSETGEN_GENERATOR(stage_plaza_sounds) {
    tree.add("assets/shared/sounds/Lights_Shut_off.ogg",
             assetgen::OggWriter::encode(lightsOff(), 2, assetgen::synth::kRate, 0.4f),
             "stage_plaza_sounds");
}

ASSETGEN_GENERATOR(stage_plaza) {
    tree.add(kDir + "bgWalls.png", PngWriter::encode(walls()), "stage_plaza");
    crowdSheet(tree, "upperBop", 2200, 480, 11, 0.5, 0x0BB1, "Upper Crowd Bob", "");
    tree.add(kDir + "bgEscalator.png", PngWriter::encode(escalators()), "stage_plaza");
    tree.add(kDir + "holidayTree.png", PngWriter::encode(::tree()), "stage_plaza");
    crowdSheet(tree, "bottomBop", 2000, 520, 10, 0.55, 0xB0B2, "Bottom Level Boppers Idle",
               "Bottom Level Boppers HEY");
    tree.add(kDir + "fgSnow.png",
             PngWriter::encode(snow(2800, 500, 0xFFFFFFFF, 0xFFC8D8F0, 0xFFFFFFFF, 0x5A0)),
             "stage_plaza");
    jollySheet(tree);
}

ASSETGEN_GENERATOR(stage_plaza_evil) {
    tree.add(kDir + "evilBG.png", PngWriter::encode(evilBackground()), "stage_plaza_evil");
    tree.add(kDir + "evilTree.png", PngWriter::encode(evilTree()), "stage_plaza_evil");
    tree.add(kDir + "evilSnow.png",
             PngWriter::encode(snow(2400, 500, 0xFF8A8A9A, 0xFF4A4A5A, 0xFFB06A70, 0xE5A)),
             "stage_plaza_evil");
}
