// The "fort" stage: a town under siege at dusk, in the shared library.
//
//   fortSky        (2200 x 1400 at (-400, -400), scroll 0)  dusk: night above, fire-orange low
//   fortClouds     (3200 x 600, scroll 0.1)   a band of smoky clouds drifting to the right
//   fortMountains  (1600 x 700, fit 1.2 at (-300, -20), scroll 0.2)  blue ridges far off
//   fortBuildings  (1650 x 760, fit 1.1 at (-200, 0), scroll 0.3)  the town's skyline, a few
//                  windows still lit
//   fortRuins      (1650 x 760, fit 1.1, scroll 0.35)  shelled houses with fires in them
//   smokeLeft, smokeRight  (sparrow "SmokeBlurLeft" / "SmokeRight", 6 frames of 600 x 900)
//                  columns of smoke rising from the town
//   fortWatchtower (sparrow "watchtower gradient color", 4 frames of 300 x 800) a wooden tower
//                  whose lamp glows brighter and fades on the beat
//   fortRolling    (sparrow "BG fort w lighting", 4 frames of 700 x 450) the rolling fort on
//                  its great wheels, its windows flickering; it travels an arc behind the ground
//   fortGround     (2100 x 1000, fit 1.15 at (-420, -150))  trodden earth with sandbags along
//                  its back edge; the characters stand on it, feet near y 900
//   fort0 .. fort5 (sparrow "fg" / "foreground", 2 frames)  rubble, wire, sandbags and a broken
//                  pillar in front of the characters, scrolling faster than the ground
//
// and the fort's game-over taunts, "sounds/fortLines/fortLines-1" .. "-25": a gruff voice
// saying a short line each, in the singers' formant voice with speech-like falling pitch.

#include "Canvas.h"
#include "Generator.h"
#include "LastBellScore.h"
#include "OggWriter.h"
#include "PngWriter.h"
#include "StagePaint.h"
#include "SparrowWriter.h"
#include "Synth.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

using assetgen::Canvas;
using assetgen::PngWriter;
using namespace assetgen::paint;

const std::string kDir = "assets/shared/images/";
const std::string kOrigin = "stage_fort";

void addStill(assetgen::AssetTree& tree, const std::string& key, const assetgen::Pixmap& p) {
    tree.add(kDir + key + ".png", PngWriter::encode(p), kOrigin);
}

void addFrames(assetgen::AssetTree& tree, const std::string& key, const std::string& prefix,
               int frames, const std::function<assetgen::Pixmap(int)>& draw) {
    assetgen::SparrowWriter sheet(key + ".png");
    for (int i = 0; i < frames; ++i)
        sheet.add({assetgen::frameName(prefix, i), draw(i), std::nullopt});
    sheet.writeTo(tree, kDir + key, kOrigin);
}

// A jagged skyline from x0 to x1 whose tops lie between top and bottom.
void ridge(cairo_t* cr, double w, double h, double base, double amp, double step, uint32_t seed,
           uint32_t color) {
    Scatter rng(seed);
    cairo_move_to(cr, 0, h);
    double y = base;
    for (double x = 0; x <= w + step; x += step) {
        y = std::clamp(y + rng.range(-amp, amp), base - amp * 4, base + amp * 2);
        cairo_line_to(cr, x, y);
    }
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    Canvas::setColor(cr, color);
    cairo_fill(cr);
}

assetgen::Pixmap sky() {
    Canvas canvas(2200, 1400);
    cairo_t* cr = canvas.context();
    vertical(cr, 0, 0, 2200, 700, 0xFF0E1026, 0xFF3A1E3A);
    vertical(cr, 0, 700, 2200, 400, 0xFF3A1E3A, 0xFFD8642A);
    vertical(cr, 0, 1100, 2200, 300, 0xFFD8642A, 0xFFF2A04A);
    Scatter rng(0x57A2);
    for (int i = 0; i < 120; ++i)
        circle(cr, rng.range(0, 2200), rng.range(0, 560), rng.range(1, 2.5), 0xB0E8E8FF);
    glow(cr, 1500, 1150, 700, 0x60FFB060);
    return canvas.toPixmap();
}

assetgen::Pixmap clouds() {
    Canvas canvas(3200, 600);
    cairo_t* cr = canvas.context();
    Scatter rng(0xC10D);
    for (int i = 0; i < 26; ++i) {
        const double x = rng.range(0, 3200), y = rng.range(120, 440);
        const double r = rng.range(60, 140);
        for (int k = 0; k < 5; ++k)
            glow(cr, x + (k - 2) * r * 0.7, y + rng.range(-20, 20), r,
                 k % 2 ? 0x603A2A3A : 0x70583A40);
        glow(cr, x, y + r * 0.4, r * 1.3, 0x40D8703A);
    }
    return canvas.toPixmap();
}

assetgen::Pixmap mountains() {
    Canvas canvas(1600, 700);
    cairo_t* cr = canvas.context();
    ridge(cr, 1600, 700, 420, 30, 40, 0x3170, 0xFF3A3A5E);
    ridge(cr, 1600, 700, 520, 24, 30, 0x3171, 0xFF2E2A48);
    return canvas.toPixmap();
}

void houses(cairo_t* cr, double w, double h, double base, uint32_t seed, uint32_t color,
            uint32_t window, bool ruined) {
    Scatter rng(seed);
    for (double x = -20; x < w;) {
        const double bw = rng.range(70, 180), bh = rng.range(120, 320);
        const double top = base - bh;
        if (ruined) {
            // A shelled house: a broken top edge and holes.
            polygon(cr,
                    {{x, h},
                     {x, top + rng.range(0, 60)},
                     {x + bw * 0.3, top + rng.range(30, 90)},
                     {x + bw * 0.5, top},
                     {x + bw * 0.7, top + rng.range(40, 110)},
                     {x + bw, top + rng.range(10, 80)},
                     {x + bw, h}},
                    color);
            if (rng.unit() < 0.5) {
                glow(cr, x + bw / 2, base - bh * 0.3, bw * 0.8, 0x90FF7A20);
                rect(cr, x + bw * 0.35, base - bh * 0.45, bw * 0.3, bh * 0.3, 0xFFF29A3A);
            }
        } else {
            rect(cr, x, top, bw, h - top, color);
            if (rng.unit() < 0.4)
                polygon(cr, {{x - 8, top}, {x + bw / 2, top - 50}, {x + bw + 8, top}}, color);
            for (double wy = top + 20; wy < base - 20; wy += 34)
                for (double wx = x + 12; wx < x + bw - 20; wx += 28)
                    if (rng.unit() < 0.12)
                        rect(cr, wx, wy, 12, 16, window);
        }
        x += bw + rng.range(-10, 20);
    }
}

assetgen::Pixmap buildings() {
    Canvas canvas(1650, 760);
    cairo_t* cr = canvas.context();
    houses(cr, 1650, 760, 620, 0xB01D, 0xFF221C30, 0xFFF2C86A, false);
    return canvas.toPixmap();
}

assetgen::Pixmap ruins() {
    Canvas canvas(1650, 760);
    cairo_t* cr = canvas.context();
    houses(cr, 1650, 760, 700, 0x2E1A5, 0xFF1A1216, 0, true);
    return canvas.toPixmap();
}

assetgen::Pixmap smoke(int frame, bool left) {
    Canvas canvas(600, 900);
    cairo_t* cr = canvas.context();
    const double t = frame / 6.0;
    for (int k = 0; k < 14; ++k) {
        // Puffs rise along a leaning column; each loops up by one puff spacing per cycle.
        const double h = (k + t) / 14.0;
        const double y = 880 - h * 860;
        // Each column leans in over the town.
        const double x = (left ? 380 : 220) + (left ? 1 : -1) * h * 160 + 30 * std::sin(h * 9 + k);
        const double r = 60 + h * 150;
        const uint32_t shade = mix(0xE0706878, 0x60585060, h);
        glow(cr, x, y, r, shade);
    }
    glow(cr, left ? 380 : 220, 880, 120, 0x80FF8A3A);
    return canvas.toPixmap();
}

assetgen::Pixmap watchtower(int frame) {
    Canvas canvas(300, 800);
    cairo_t* cr = canvas.context();
    const double lit = 1.0 - frame / 3.0;
    // Legs and cross braces.
    polygon(cr, {{60, 800}, {80, 800}, {130, 240}, {116, 240}}, 0xFF3A2A22);
    polygon(cr, {{240, 800}, {220, 800}, {170, 240}, {184, 240}}, 0xFF3A2A22);
    for (int k = 0; k < 5; ++k) {
        const double y0 = 300 + k * 100, y1 = y0 + 100;
        cairo_move_to(cr, 112 - (y0 - 240) * 0.09, y0);
        cairo_line_to(cr, 188 + (y1 - 240) * 0.09, y1);
        cairo_move_to(cr, 188 + (y0 - 240) * 0.09, y0);
        cairo_line_to(cr, 112 - (y1 - 240) * 0.09, y1);
    }
    Canvas::setColor(cr, 0xFF2A1E1A);
    cairo_set_line_width(cr, 8);
    cairo_stroke(cr);
    // The hut on top with its lamp.
    rect(cr, 80, 150, 140, 100, 0xFF4A3428);
    polygon(cr, {{60, 150}, {150, 80}, {240, 150}}, 0xFF2A1E1A);
    rect(cr, 100, 175, 100, 45, mix(0xFF3A2A1A, 0xFFFFE08A, lit));
    glow(cr, 150, 198, 150, mix(0x20FFC060, 0xA0FFD080, lit));
    rect(cr, 70, 245, 160, 10, 0xFF2A1E1A);
    return canvas.toPixmap();
}

assetgen::Pixmap rollingFort(int frame) {
    Canvas canvas(700, 450);
    cairo_t* cr = canvas.context();
    // The great wheels, their spokes turning a little each frame.
    for (double wx : {170.0, 530.0}) {
        circle(cr, wx, 360, 80, 0xFF2A1E1A);
        circle(cr, wx, 360, 62, 0xFF5A4434);
        for (int k = 0; k < 6; ++k) {
            const double a = k * kPi / 3 + frame * kPi / 12;
            cairo_move_to(cr, wx, 360);
            cairo_line_to(cr, wx + 62 * std::cos(a), 360 + 62 * std::sin(a));
        }
        Canvas::setColor(cr, 0xFF2A1E1A);
        cairo_set_line_width(cr, 10);
        cairo_stroke(cr);
    }
    // The walls, towers and battlements.
    rect(cr, 90, 150, 520, 190, 0xFF5A5058);
    for (double tx : {70.0, 560.0}) {
        rect(cr, tx, 70, 70, 270, 0xFF4A4048);
        for (int k = 0; k < 3; ++k)
            rect(cr, tx + k * 26, 52, 18, 20, 0xFF4A4048);
    }
    for (int k = 0; k < 11; ++k)
        rect(cr, 140 + k * 40, 130, 24, 22, 0xFF5A5058);
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 8; ++c)
            rect(cr, 96 + c * 64 + (r % 2) * 32, 160 + r * 44, 60, 2, 0xFF3A3238);
    // Windows with lights flickering frame by frame, and the gate.
    for (int k = 0; k < 4; ++k) {
        const bool on = (k + frame) % 3 != 0;
        rect(cr, 170 + k * 100, 190, 30, 44, on ? 0xFFF2B04A : 0xFF2A2026);
        if (on)
            glow(cr, 185 + k * 100, 212, 60, 0x60FFB04A);
    }
    rect(cr, 300, 250, 100, 90, 0xFF2A1E1A);
    // A flag on each tower.
    for (double tx : {105.0, 595.0}) {
        rect(cr, tx - 2, 0, 4, 56, 0xFF2A1E1A);
        polygon(cr, {{tx + 2, 4}, {tx + 50, 14 + 4 * (frame % 2)}, {tx + 2, 26}}, 0xFFC8343A);
    }
    return canvas.toPixmap();
}

assetgen::Pixmap ground() {
    Canvas canvas(2100, 1000);
    cairo_t* cr = canvas.context();
    // Earth from y 790 down, a little uneven, with the sandbag wall along its back edge.
    cairo_move_to(cr, 0, 1000);
    for (int x = 0; x <= 2100; x += 20)
        cairo_line_to(cr, x, 790 + 8 * std::sin(x / 130.0) + 4 * std::sin(x / 37.0));
    cairo_line_to(cr, 2100, 1000);
    cairo_close_path(cr);
    Canvas::setColor(cr, 0xFF5A4232);
    cairo_fill(cr);
    vertical(cr, 0, 800, 2100, 200, 0x00000000, 0x603A2A20);
    Scatter rng(0x6120);
    for (int i = 0; i < 300; ++i)
        rect(cr, rng.range(0, 2100), rng.range(810, 1000), rng.range(4, 14), rng.range(2, 5),
             i % 2 ? 0xFF6E5240 : 0xFF46342A);
    for (int row = 0; row < 2; ++row)
        for (double x = -30 + row * 45; x < 2100; x += 90) {
            const double y = 770 - row * 34;
            cairo_save(cr);
            cairo_translate(cr, x + 45, y);
            cairo_scale(cr, 1, 0.42);
            cairo_arc(cr, 0, 0, 46, 0, 2 * kPi);
            cairo_restore(cr);
            Canvas::setColor(cr, row ? 0xFF8A7A58 : 0xFF7A6A4A);
            cairo_fill_preserve(cr);
            Canvas::setColor(cr, 0xFF3A3022);
            cairo_set_line_width(cr, 3);
            cairo_stroke(cr);
        }
    glow(cr, 1500, 800, 500, 0x30FFA050);
    return canvas.toPixmap();
}

// A foreground piece: dark against the scene, with a warm rim from the fires behind.
assetgen::Pixmap rubble(int w, int h, int frame, uint32_t seed, double top) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.context();
    Scatter rng(seed);
    cairo_move_to(cr, 0, h);
    for (double x = 0; x <= w; x += 30)
        cairo_line_to(cr, x, top + rng.range(-30, 30) + (frame ? 3 : 0));
    cairo_line_to(cr, w, h);
    cairo_close_path(cr);
    Canvas::setColor(cr, 0xFF120C0E);
    cairo_fill_preserve(cr);
    Canvas::setColor(cr, 0xFF8A4A2A);
    cairo_set_line_width(cr, 6);
    cairo_stroke(cr);
    for (int i = 0; i < w / 60; ++i)
        polygon(cr,
                {{rng.range(0, w), top + rng.range(20, 60)},
                 {rng.range(0, w), top + rng.range(60, 140)},
                 {rng.range(0, w), top + rng.range(40, 120)}},
                0xFF2A1E1C);
    return canvas.toPixmap();
}

assetgen::Pixmap wire(int frame) {
    Canvas canvas(1800, 200);
    cairo_t* cr = canvas.context();
    for (double x = 40; x < 1800; x += 300) {
        rect(cr, x, 10, 10, 190, 0xFF1A1214);
        rect(cr, x - 20, 30 + frame * 2, 50, 6, 0xFF1A1214);
    }
    for (int k = 0; k < 2; ++k) {
        cairo_move_to(cr, 0, 30 + k * 24);
        for (double x = 0; x < 1800; x += 24)
            cairo_line_to(cr, x + 12, 30 + k * 24 + ((int(x / 24) + k + frame) % 2 ? -10 : 10));
        Canvas::setColor(cr, 0xFF2A2024);
        cairo_set_line_width(cr, 4);
        cairo_stroke(cr);
    }
    return canvas.toPixmap();
}

assetgen::Pixmap sandbags(int w, int h, int frame) {
    Canvas canvas(w, h);
    cairo_t* cr = canvas.context();
    for (int row = 0; row < 3; ++row)
        for (double x = -40 + row * 50; x < w; x += 100) {
            cairo_save(cr);
            cairo_translate(cr, x + 50, 40 + row * 46 + (frame ? 2 : 0));
            cairo_scale(cr, 1, 0.45);
            cairo_arc(cr, 0, 0, 54, 0, 2 * kPi);
            cairo_restore(cr);
            Canvas::setColor(cr, 0xFF3A3024);
            cairo_fill_preserve(cr);
            Canvas::setColor(cr, 0xFF140E0A);
            cairo_set_line_width(cr, 4);
            cairo_stroke(cr);
        }
    rect(cr, 0, 150, w, h - 150, 0xFF1A1410);
    return canvas.toPixmap();
}

assetgen::Pixmap pillar(int frame) {
    Canvas canvas(600, 700);
    cairo_t* cr = canvas.context();
    polygon(cr, {{200, 700}, {190, 160}, {260, 90}, {300, 140}, {360, 60}, {410, 700}}, 0xFF1E1416);
    for (int r = 0; r < 14; ++r)
        rect(cr, 196 + (r % 2) * 30, 170 + r * 38, 200, 3, 0xFF120C0E);
    glow(cr, 170, 300 + frame * 6, 120, 0x40FF8A3A);
    cairo_move_to(cr, 360, 60);
    cairo_line_to(cr, 410, 700);
    Canvas::setColor(cr, 0xFF8A4A2A);
    cairo_set_line_width(cr, 5);
    cairo_stroke(cr);
    return canvas.toPixmap();
}

// One taunt: two to four words of one to three syllables, each word's pitch falling, the line
// ending lower than it began.
std::vector<float> taunt(int index) {
    using assetgen::lastbell::Syllable;
    using assetgen::lastbell::Vowel;
    Scatter rng(0xF0E7 + uint32_t(index) * 7919);
    const Vowel vowels[] = {Vowel::Ah, Vowel::Oh, Vowel::Eh, Vowel::Ae, Vowel::Oo};
    std::vector<Syllable> line;
    double at = 0.05;
    const int words = 2 + int(rng.range(0, 3));
    const double base = 47 + rng.range(-2, 3);
    for (int w = 0; w < words; ++w) {
        const int syllables = 1 + int(rng.range(0, 3));
        const double wordPitch = base + 2.5 - 4.0 * w / words;
        for (int s = 0; s < syllables; ++s) {
            const double len = rng.range(0.09, 0.2) + (s + 1 == syllables ? 0.08 : 0);
            const double p = wordPitch + rng.range(-1, 1.5) - s * 0.8;
            line.push_back({at, len, p, p - rng.range(0.5, 2.5), vowels[int(rng.range(0, 5))]});
            at += len + 0.03;
        }
        at += rng.range(0.08, 0.18);
    }
    return assetgen::lastbell::speak(line, 1.3, 0x7A11 + uint32_t(index), 0.8);
}

}  // namespace

ASSETGEN_GENERATOR(stage_fort_lines) {
    for (int i = 1; i <= 25; ++i)
        tree.add("assets/shared/sounds/fortLines/fortLines-" + std::to_string(i) + ".ogg",
                 assetgen::OggWriter::encode(taunt(i), 2, assetgen::synth::kRate, 0.4f),
                 "stage_fort_lines");
}

ASSETGEN_GENERATOR(stage_fort) {
    addStill(tree, "fortSky", sky());
    addStill(tree, "fortClouds", clouds());
    addStill(tree, "fortMountains", mountains());
    addStill(tree, "fortBuildings", buildings());
    addStill(tree, "fortRuins", ruins());
    addFrames(tree, "smokeLeft", "SmokeBlurLeft", 6, [](int i) { return smoke(i, true); });
    addFrames(tree, "smokeRight", "SmokeRight", 6, [](int i) { return smoke(i, false); });
    addFrames(tree, "fortWatchtower", "watchtower gradient color", 4, watchtower);
    addFrames(tree, "fortRolling", "BG fort w lighting", 4, rollingFort);
    addStill(tree, "fortGround", ground());
    addFrames(tree, "fort0", "fg", 2, [](int i) { return rubble(700, 400, i, 0xF0, 150); });
    addFrames(tree, "fort1", "fg", 2, wire);
    addFrames(tree, "fort2", "foreground", 2, [](int i) { return sandbags(1000, 300, i); });
    addFrames(tree, "fort3", "fg", 2, [](int i) { return rubble(900, 300, i, 0xF3, 60); });
    addFrames(tree, "fort4", "fg", 2, [](int i) { return sandbags(800, 300, i); });
    addFrames(tree, "fort5", "fg", 2, pillar);
}
