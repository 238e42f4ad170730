// The "academy" stages as pixel art, drawn cell by cell on a small grid and scaled up six times
// by the game without smoothing, in the shared library:
//
//   retro/retroSky       (336 x 150 cells, scroll 0.1)   a pastel afternoon sky with clouds
//   retro/retroAcademy   (336 x 150, scroll 0.6, 0.9)    the school: a clock tower, two wings,
//                                                        rows of windows, the gate and hedges
//   retro/retroStreet    (336 x 180, scroll 0.95)        the low yard wall and the paved yard
//   retro/retroTreesBack (269 x 70, scroll 0.9)          a row of blossoming trees behind
//   retro/retroTrees     (packer, 19 frames of 470 x 300, scroll 0.85)  two big cherry trees
//                        framing the yard, their crowns swaying
//   retro/petals         (sparrow "PETALS ALL", 12 frames of 336 x 150)  petals drifting
//
// and the haunted school of "academyEvil":
//
//   retro/animatedEvilAcademy      (sparrow "background 2", 4 frames of 380 x 210, scale 6 at
//                                   (400, 200))  the school dark and bleeding, its windows
//                                   pulsing red under a red sky
//   retro/animatedEvilAcademy_low  the same, still
//   retro/bgGhouls                 (sparrow "BG freaks glitch instance", 14 frames of 200 x 56)
//                                  the ghouls, glitching in and out
//
// The yard's paving starts at world y ~ 560 and the characters stand with their feet near y 860.

#include "Canvas.h"
#include "Generator.h"
#include "PngWriter.h"
#include "StagePaint.h"
#include "SparrowWriter.h"

#include <cmath>
#include <string>

namespace {

using assetgen::Canvas;
using assetgen::PngWriter;
using namespace assetgen::paint;

const std::string kDir = "assets/shared/images/retro/";

// Cells are whole: every shape snaps to the grid.
void cell(cairo_t* cr, int x, int y, int w, int h, uint32_t argb) {
    rect(cr, x, y, w, h, argb);
}

// A pixel cloud: overlapping blocks, lighter on top.
void pixelCloud(cairo_t* cr, int x, int y, int w) {
    cell(cr, x, y + 4, w, 6, 0xFFE8EEF8);
    cell(cr, x + w / 5, y, w / 3, 6, 0xFFFFFFFF);
    cell(cr, x + w / 2, y + 1, w / 3, 5, 0xFFFFFFFF);
    cell(cr, x + 2, y + 3, w - 4, 3, 0xFFFFFFFF);
    cell(cr, x + 1, y + 9, w - 2, 2, 0xFFC8D4EC);
}

assetgen::Pixmap sky() {
    Canvas canvas(336, 150);
    cairo_t* cr = canvas.context();
    pixelMode(cr);
    // Bands instead of a smooth gradient, as a small palette would have it.
    const uint32_t bands[] = {0xFF7CC4F4, 0xFF8CCCF4, 0xFF9CD4F4, 0xFFACDCF2,
                              0xFFC0E4F0, 0xFFD8ECEC, 0xFFF0F0E4, 0xFFF8E8D4};
    for (int i = 0; i < 8; ++i)
        cell(cr, 0, i * 19, 336, 19, bands[i]);
    pixelCloud(cr, 20, 18, 40);
    pixelCloud(cr, 110, 36, 56);
    pixelCloud(cr, 200, 12, 34);
    pixelCloud(cr, 262, 44, 48);
    pixelCloud(cr, 60, 66, 30);
    return canvas.toPixmap();
}

void windowRow(cairo_t* cr, int x0, int x1, int y, uint32_t frame, uint32_t glass) {
    for (int x = x0; x + 6 <= x1; x += 10) {
        cell(cr, x, y, 7, 9, frame);
        cell(cr, x + 1, y + 1, 5, 7, glass);
        cell(cr, x + 1, y + 1, 2, 3, 0xFFE8F4FF);
        cell(cr, x + 3, y + 1, 1, 7, frame);
    }
}

// The school, shared by both stages: `evil` darkens it and bleeds it red; `pulse` 0..1 lights
// its windows.
void school(cairo_t* cr, int ox, int oy, bool evil, double pulse) {
    const uint32_t wall = evil ? 0xFF2A1A24 : 0xFFF0E2C8;
    const uint32_t shade = evil ? 0xFF1A0E16 : 0xFFD8C4A4;
    const uint32_t roof = evil ? 0xFF3A0A14 : 0xFFB0443A;
    const uint32_t frame = evil ? 0xFF120810 : 0xFF6A4A3A;
    const uint32_t glass = evil ? mix(0xFF3A0810, 0xFFE8202A, pulse) : 0xFF7AAAD8;
    // Wings.
    for (int side = 0; side < 2; ++side) {
        const int x = ox + (side ? 206 : 70);
        cell(cr, x, oy + 46, 62, 50, wall);
        cell(cr, x, oy + 46, 62, 3, shade);
        cell(cr, x - 3, oy + 40, 68, 6, roof);
        cell(cr, x, oy + 37, 62, 3, roof);
        windowRow(cr, x + 4, x + 60, oy + 54, frame, glass);
        windowRow(cr, x + 4, x + 60, oy + 72, frame, glass);
    }
    // The main block and the clock tower.
    cell(cr, ox + 130, oy + 32, 78, 64, wall);
    cell(cr, ox + 126, oy + 26, 86, 6, roof);
    cell(cr, ox + 130, oy + 22, 78, 4, roof);
    windowRow(cr, ox + 134, ox + 206, oy + 40, frame, glass);
    windowRow(cr, ox + 134, ox + 206, oy + 58, frame, glass);
    cell(cr, ox + 156, oy + 2, 26, 30, wall);
    cell(cr, ox + 152, oy - 4, 34, 6, roof);
    cell(cr, ox + 160, oy - 10, 18, 6, roof);
    cell(cr, ox + 164, oy - 14, 10, 4, roof);
    cell(cr, ox + 162, oy + 7, 14, 14, evil ? 0xFF5A0A14 : 0xFFFFFFFF);
    cell(cr, ox + 163, oy + 8, 12, 12, evil ? 0xFF8A1420 : 0xFFF8F0D8);
    cell(cr, ox + 168, oy + 10, 2, 5, 0xFF1A1A22);
    cell(cr, ox + 168, oy + 14, 4, 1, 0xFF1A1A22);
    // The doors.
    cell(cr, ox + 158, oy + 76, 22, 20, frame);
    cell(cr, ox + 160, oy + 78, 8, 18, evil ? 0xFF5A0A14 : 0xFF8A5A3A);
    cell(cr, ox + 170, oy + 78, 8, 18, evil ? 0xFF5A0A14 : 0xFF8A5A3A);
    cell(cr, ox + 154, oy + 96, 30, 3, shade);
    if (evil) {
        // Blood running from the windows and the roof.
        Scatter rng(0xB1D);
        for (int i = 0; i < 40; ++i) {
            const int x = ox + 70 + int(rng.range(0, 198));
            const int y = oy + 26 + int(rng.range(0, 50));
            cell(cr, x, y, 1, 3 + int(rng.range(0, 10)), 0xFF8A0A14);
        }
    }
}

assetgen::Pixmap academy() {
    Canvas canvas(336, 150);
    cairo_t* cr = canvas.context();
    pixelMode(cr);
    // Hills far behind, then the school on its lawn.
    cell(cr, 0, 96, 336, 12, 0xFF8CC878);
    for (int x = 0; x < 336; x += 4)
        cell(cr, x, 92 + int(3 * std::sin(x * 0.05)), 4, 6, 0xFF8CC878);
    school(cr, 0, 12, false, 0);
    cell(cr, 0, 108, 336, 42, 0xFF6AB45A);
    for (int x = 0; x < 336; x += 6)
        cell(cr, x, 108, 3, 2, 0xFF5AA04A);
    // Hedges along the front.
    for (int x = 60; x < 280; x += 14)
        if (x < 150 || x > 186) {
            cell(cr, x, 102, 12, 8, 0xFF3A8A3A);
            cell(cr, x + 2, 100, 8, 3, 0xFF4A9A4A);
        }
    return canvas.toPixmap();
}

assetgen::Pixmap street() {
    Canvas canvas(336, 180);
    cairo_t* cr = canvas.context();
    pixelMode(cr);
    // The low yard wall with its railings...
    cell(cr, 0, 88, 336, 8, 0xFFC8B8A0);
    cell(cr, 0, 88, 336, 2, 0xFFE0D4C0);
    for (int x = 0; x < 336; x += 12)
        cell(cr, x, 88, 1, 8, 0xFFA89880);
    for (int x = 2; x < 336; x += 6)
        cell(cr, x, 80, 1, 8, 0xFF4A4A5A);
    cell(cr, 0, 80, 336, 1, 0xFF4A4A5A);
    // ...and the paved yard, stone by stone, darker towards the front.
    cell(cr, 0, 96, 336, 84, 0xFFD8CCB8);
    for (int row = 0; row < 14; ++row) {
        const int y = 96 + row * 6;
        const uint32_t stone = mix(0xFFE0D4C0, 0xFFB8A890, row / 13.0);
        cell(cr, 0, y, 336, 6, stone);
        cell(cr, 0, y + 5, 336, 1, mix(stone, 0xFF000000, 0.18));
        for (int x = (row % 2) * 6; x < 336; x += 12)
            cell(cr, x, y, 1, 5, mix(stone, 0xFF000000, 0.18));
    }
    // A few fallen petals on the stones.
    Scatter rng(0x9E7);
    for (int i = 0; i < 60; ++i)
        cell(cr, int(rng.range(0, 336)), 98 + int(rng.range(0, 80)), 2, 1, 0xFFF4A8C4);
    return canvas.toPixmap();
}

// A round blossom crown of blocks, lighter at the top-left.
void crown(cairo_t* cr, int cx, int cy, int r, int sway) {
    for (int y = -r; y <= r; ++y) {
        const int half = int(std::sqrt(double(r * r - y * y)));
        const int shift = sway * (r - std::abs(y)) / (r ? r : 1);
        cell(cr, cx - half + shift, cy + y, 2 * half + 1, 1, 0xFFE87AA8);
    }
    for (int y = -r + 2; y <= r / 3; ++y) {
        const int half = int(std::sqrt(double(r * r - y * y))) * 2 / 3;
        cell(cr, cx - half - r / 5 + sway, cy + y - 2, half + 1, 1, 0xFFF4A8C8);
    }
    for (int y = r / 3; y <= r; ++y) {
        const int half = int(std::sqrt(double(r * r - y * y)));
        cell(cr, cx - half / 2, cy + y, half + 1, 1, 0xFFC85A8A);
    }
}

assetgen::Pixmap treesBack() {
    Canvas canvas(269, 70);
    cairo_t* cr = canvas.context();
    pixelMode(cr);
    // Young trees along the yard wall, low enough for the school to show over them.
    for (int i = 0; i < 8; ++i) {
        const int x = 12 + i * 35;
        cell(cr, x - 1, 50, 3, 20, 0xFF6A4A3A);
        crown(cr, x, 46, 8 + (i % 3), 0);
    }
    return canvas.toPixmap();
}

// One frame of the two big trees; `t` 0..1 around the loop.
assetgen::Pixmap bigTrees(double t) {
    Canvas canvas(470, 300);
    cairo_t* cr = canvas.context();
    pixelMode(cr);
    const int sway = int(std::lround(2 * std::sin(t * 2 * kPi)));
    for (int side = 0; side < 2; ++side) {
        const int x = side ? 322 : 138;
        cell(cr, x - 6, 165, 12, 115, 0xFF5A3A2A);
        cell(cr, x - 6, 165, 3, 115, 0xFF7A5A44);
        cell(cr, x - 10, 272, 20, 8, 0xFF5A3A2A);
        // Branches reaching over the yard.
        const int dir = side ? -1 : 1;
        for (int k = 0; k < 3; ++k)
            cell(cr, dir > 0 ? x : x - 18 - k * 4, 168 + k * 10, 18 + k * 4, 3, 0xFF5A3A2A);
        // Crowns leaning out over the corners, so the school shows between them.
        crown(cr, x - dir * 18, 148, 32, sway);
        crown(cr, x - dir * 50, 160, 24, sway);
        crown(cr, x + dir * 18, 166, 18, sway);
    }
    return canvas.toPixmap();
}

// Petals fluttering where they hang, so the loop joins without a jump.
assetgen::Pixmap petals(double t) {
    Canvas canvas(336, 150);
    cairo_t* cr = canvas.context();
    pixelMode(cr);
    Scatter rng(0x9E7A1);
    for (int i = 0; i < 90; ++i) {
        const double x = rng.range(0, 330), y = rng.range(0, 144), phase = rng.range(0, 2 * kPi);
        const int px = int(std::lround(x + 3 * std::sin(2 * kPi * t + phase)));
        const int py = int(std::lround(y + 2 * std::cos(2 * kPi * t + phase)));
        const bool flat = std::sin(2 * kPi * t + phase) > 0;
        cell(cr, px, py, flat ? 2 : 1, flat ? 1 : 2, i % 3 ? 0xFFF4A8C8 : 0xFFFFD8E8);
    }
    return canvas.toPixmap();
}

std::string packerText(int frames, int w, int h, int columns) {
    std::string out;
    for (int i = 0; i < frames; ++i)
        out += "tree_" + std::to_string(i) + " = " + std::to_string((i % columns) * w) + " " +
               std::to_string((i / columns) * h) + " " + std::to_string(w) + " " +
               std::to_string(h) + "\n";
    return out;
}

// ------------------------------------------------------------------ the haunted school

assetgen::Pixmap evilAcademy(double pulse) {
    Canvas canvas(380, 210);
    cairo_t* cr = canvas.context();
    pixelMode(cr);
    const uint32_t bands[] = {0xFF1A0206, 0xFF2A040A, 0xFF3A060E, 0xFF4E0A14, 0xFF6A0E1A};
    for (int i = 0; i < 5; ++i)
        cell(cr, 0, i * 36, 380, 36, mix(bands[i], 0xFF8A1420, pulse * 0.25));
    // A dead moon.
    cell(cr, 60, 46, 18, 18, 0xFFC8A0A0);
    cell(cr, 64, 44, 10, 22, 0xFFC8A0A0);
    cell(cr, 66, 50, 4, 4, 0xFF8A5A5A);
    school(cr, 22, 75, true, pulse);
    cell(cr, 0, 171, 380, 39, 0xFF1A0A10);
    for (int x = 0; x < 380; x += 5)
        cell(cr, x, 169 + (x % 3), 3, 3, 0xFF2A0A14);
    // Dead trees on both sides.
    for (int x : {40, 340}) {
        cell(cr, x, 111, 5, 62, 0xFF05030A);
        for (int k = 0; k < 4; ++k) {
            cell(cr, x - 14 + k * 2, 119 + k * 12, 14, 2, 0xFF05030A);
            cell(cr, x + 5, 125 + k * 11, 12 - k, 2, 0xFF05030A);
        }
    }
    return canvas.toPixmap();
}

// One frame of the ghouls: grey shapes with hollow eyes, torn by bands of glitch.
assetgen::Pixmap ghouls(int frame, int frames) {
    Canvas canvas(200, 56);
    cairo_t* cr = canvas.context();
    pixelMode(cr);
    const double t = double(frame) / (frames - 1);
    const double show = std::sin(t * kPi);  // in, then out again
    Scatter rng(0x6401 + uint32_t(frame));
    for (int i = 0; i < 6; ++i) {
        const int cx = 22 + i * 31;
        const int top = 32 + (i % 2);
        const uint32_t body = mix(0x00A0A0B0, 0xFFA0A0B0, show);
        cell(cr, cx - 4, top + 8, 8, 13, body);
        cell(cr, cx - 4, top, 8, 8, mix(0x00D0D0D8, 0xFFD0D0D8, show));
        cell(cr, cx - 3, top + 2, 2, 3, 0xFF0A0A0A);
        cell(cr, cx + 1, top + 2, 2, 3, 0xFF0A0A0A);
        cell(cr, cx - 2, top + 6, 4, 1, 0xFF3A0A14);
        cell(cr, cx - 7, top + 8, 2, 10, body);
        cell(cr, cx + 5, top + 8, 2, 10, body);
    }
    // Glitch: rows shifted and tinted.
    for (int k = 0; k < 5; ++k) {
        const int y = int(rng.range(28, 54));
        cell(cr, 0, y, 200, 1 + int(rng.range(0, 3)),
             k % 2 ? mix(0x00FF2040, 0xA0FF2040, show) : mix(0x0040FFE0, 0x8040FFE0, show));
    }
    return canvas.toPixmap();
}

}  // namespace

ASSETGEN_GENERATOR(stage_academy) {
    tree.add(kDir + "retroSky.png", PngWriter::encode(sky()), "stage_academy");
    tree.add(kDir + "retroAcademy.png", PngWriter::encode(academy()), "stage_academy");
    tree.add(kDir + "retroStreet.png", PngWriter::encode(street()), "stage_academy");
    tree.add(kDir + "retroTreesBack.png", PngWriter::encode(treesBack()), "stage_academy");

    constexpr int kTreeFrames = 19, kColumns = 4, kW = 470, kH = 300;
    assetgen::Pixmap sheet(kW * kColumns, kH * ((kTreeFrames + kColumns - 1) / kColumns));
    for (int i = 0; i < kTreeFrames; ++i)
        sheet.blit(bigTrees(double(i) / kTreeFrames), (i % kColumns) * kW, (i / kColumns) * kH);
    tree.add(kDir + "retroTrees.png", PngWriter::encode(sheet), "stage_academy");
    tree.addText(kDir + "retroTrees.txt", packerText(kTreeFrames, kW, kH, kColumns),
                 "stage_academy");

    assetgen::SparrowWriter petalSheet("petals.png");
    for (int i = 0; i < 12; ++i)
        petalSheet.add({assetgen::frameName("PETALS ALL", i), petals(i / 12.0), std::nullopt});
    petalSheet.writeTo(tree, kDir + "petals", "stage_academy");
}

ASSETGEN_GENERATOR(stage_academy_evil) {
    assetgen::SparrowWriter school("animatedEvilAcademy.png");
    for (int i = 0; i < 4; ++i)
        school.add({assetgen::frameName("background 2", i),
                    evilAcademy(0.5 + 0.5 * std::cos(i * kPi / 2)), std::nullopt});
    school.writeTo(tree, kDir + "animatedEvilAcademy", "stage_academy_evil");
    tree.add(kDir + "animatedEvilAcademy_low.png", PngWriter::encode(evilAcademy(0.6)),
             "stage_academy_evil");

    constexpr int kFrames = 14;
    assetgen::SparrowWriter ghoulSheet("bgGhouls.png");
    for (int i = 0; i < kFrames; ++i)
        ghoulSheet.add({assetgen::frameName("BG freaks glitch instance", i), ghouls(i, kFrames),
                        std::nullopt});
    ghoulSheet.writeTo(tree, kDir + "bgGhouls", "stage_academy_evil");
}
