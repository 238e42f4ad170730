// The "harbor" stage in the shared library: a dock at night with a city across the water and
// a railway between the water and the street.
//
//   harbor/sky          (1800 x 900 at (-100, 0), scroll 0.1)  night sky, stars, a low moon
//   harbor/city         (2000 x 1000, drawn at 0.85 from (-10, 0), scroll 0.3)  the skyline
//                       over the water, its windows dark
//   harbor/window       (same size and place)  only the skyline's windows, white, for the
//                       game to tint in the light colours on the beat
//   harbor/behindTrain  (2400 x 1100 at (-40, 50))  the embankment, the far rail and the
//                       fence; transparent above
//   harbor/train        (4096 x 340 at y 360)  a locomotive and wagons 1600 pixels apart, so a
//                       wagon's re-entry 1200 pixels back lines up with the last one
//   harbor/street       (2400 x 1100 at (-40, 50))  the near rail, the kerb and the cobbled
//                       street the singers stand on, lamps and bollards; transparent above
//
// and the sound "train_passes": the crossing bell and a horn as the train nears, then from
// 4.7 s the wagons clattering by, fading out.
//
// The singers' feet are at world y about 700; the camera at zoom 1.05 sees x 570..2000.

#include "Canvas.h"
#include "Generator.h"
#include "OggWriter.h"
#include "PngWriter.h"
#include "StagePaint.h"
#include "Synth.h"

#include <cmath>

namespace {

using assetgen::Canvas;
using namespace assetgen::paint;

constexpr int kGroundW = 2400, kGroundH = 1100;
// In the ground pieces' pixels (world y - 50).
constexpr double kFarRail = 600, kNearRail = 648, kKerb = 680;

assetgen::Pixmap sky() {
    Canvas canvas(1800, 900);
    cairo_t* cr = canvas.context();
    verticalGradient(cr, 0, 0, 1800, 900, {{0, 0xFF060A1E}, {0.6, 0xFF1A1C44}, {1, 0xFF3C2A5A}});
    Scatter s(0x5A1);
    for (int i = 0; i < 260; ++i) {
        const double x = s.range(0, 1800), y = s.range(0, 560), r = s.range(0.8, 2.4);
        circle(cr, x, y, r, mix(0x66FFFFFF, 0xFFFFFFFF, s.next()));
    }
    glow(cr, 1320, 300, 220, 0x55FFE8C0);
    circle(cr, 1320, 300, 62, 0xFFF4ECD4);
    circle(cr, 1300, 290, 14, 0xFFE2D8BC);
    circle(cr, 1340, 322, 9, 0xFFE2D8BC);
    return canvas.toPixmap();
}

struct Tower {
    double x, w, h;
};

std::vector<Tower> towers() {
    std::vector<Tower> out;
    Scatter s(0xC17);
    for (double x = 0; x < 2000;) {
        const double w = s.range(70, 180), h = s.range(160, 470);
        out.push_back({x, w, h});
        x += w + s.range(6, 30);
    }
    return out;
}

constexpr double kWaterLine = 520;

// The skyline's buildings, or with `windowsOnly` just their windows in white.
assetgen::Pixmap city(bool windowsOnly) {
    Canvas canvas(2000, 1000);
    cairo_t* cr = canvas.context();
    Scatter lit(0x11D);
    for (const Tower& t : towers()) {
        const double top = kWaterLine - t.h;
        if (!windowsOnly) {
            rect(cr, t.x, top, t.w, t.h, 0xFF141A34);
            rect(cr, t.x + t.w - 14, top, 14, t.h, 0xFF0E1226);
            if (t.h > 420)
                rect(cr, t.x + t.w / 2 - 3, top - 50, 6, 50, 0xFF141A34);
        }
        for (double wy = top + 18; wy < kWaterLine - 26; wy += 30)
            for (double wx = t.x + 12; wx < t.x + t.w - 24; wx += 24) {
                const bool on = lit.next() < 0.45;
                if (windowsOnly && on)
                    rect(cr, wx, wy, 12, 16, 0xFFFFFFFF);
                else if (!windowsOnly)
                    rect(cr, wx, wy, 12, 16, on ? 0xFF2A3258 : 0xFF1A2040);
            }
    }
    if (!windowsOnly) {
        // The water, with the city's lights smeared on it.
        verticalGradient(cr, 0, kWaterLine, 2000, 480, {{0, 0xFF101838}, {1, 0xFF060A18}});
        Scatter r(0x3A7);
        for (int i = 0; i < 140; ++i)
            rect(cr, r.range(0, 2000), kWaterLine + r.range(6, 470), r.range(20, 70), 3,
                 0x44A0B0E0);
    }
    return canvas.toPixmap();
}

void lamp(cairo_t* cr, double x, double baseY) {
    rect(cr, x - 7, baseY - 430, 14, 430, 0xFF262836);
    rect(cr, x - 16, baseY - 20, 32, 20, 0xFF262836);
    cairo_set_line_width(cr, 10);
    Canvas::setColor(cr, 0xFF262836);
    cairo_move_to(cr, x, baseY - 420);
    cairo_curve_to(cr, x, baseY - 470, x + 70, baseY - 470, x + 80, baseY - 440);
    cairo_stroke(cr);
    glow(cr, x + 80, baseY - 425, 190, 0x55FFD890);
    polygon(cr,
            {{x + 62, baseY - 440},
             {x + 98, baseY - 440},
             {x + 92, baseY - 420},
             {x + 68, baseY - 420}},
            0xFFFFE6A8);
}

assetgen::Pixmap behindTrain() {
    Canvas canvas(kGroundW, kGroundH);
    cairo_t* cr = canvas.context();
    // The embankment, stone wall over the water.
    verticalGradient(cr, 0, 480, kGroundW, kFarRail - 480 + 30, {{0, 0xFF2A2838}, {1, 0xFF1A1824}});
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < 40; ++i)
            rect(cr, i * 64 + (row % 2) * 32, 490 + row * 30, 60, 26, 0xFF34324A);
    // A chain-link fence along the top.
    Canvas::setColor(cr, 0xAA4A4C60);
    cairo_set_line_width(cr, 2);
    for (int i = 0; i < 200; ++i) {
        cairo_move_to(cr, i * 24, 370);
        cairo_line_to(cr, i * 24 + 110, 480);
        cairo_move_to(cr, i * 24 + 110, 370);
        cairo_line_to(cr, i * 24, 480);
    }
    cairo_stroke(cr);
    for (int i = 0; i < 25; ++i)
        rect(cr, i * 110, 360, 8, 122, 0xFF3C3E52);
    rect(cr, 0, 360, kGroundW, 6, 0xFF3C3E52);
    // Gravel and the far rail.
    rect(cr, 0, kFarRail - 20, kGroundW, 60, 0xFF2E2C30);
    for (int i = 0; i < 120; ++i)
        rect(cr, i * 22, kFarRail - 6, 14, 20, 0xFF4A3A2C);
    rect(cr, 0, kFarRail - 10, kGroundW, 7, 0xFF8A8C9A);
    return canvas.toPixmap();
}

assetgen::Pixmap street() {
    Canvas canvas(kGroundW, kGroundH);
    cairo_t* cr = canvas.context();
    // The near rail on its sleepers.
    rect(cr, 0, kNearRail - 8, kGroundW, 34, 0xFF26242A);
    for (int i = 0; i < 120; ++i)
        rect(cr, i * 22, kNearRail - 2, 14, 22, 0xFF4A3A2C);
    rect(cr, 0, kNearRail - 4, kGroundW, 8, 0xFFA0A2B0);
    // Kerb and cobbles.
    rect(cr, 0, kKerb, kGroundW, 22, 0xFF6A6A78);
    verticalGradient(cr, 0, kKerb + 22, kGroundW, kGroundH - kKerb - 22,
                     {{0, 0xFF3A3844}, {1, 0xFF15141C}});
    for (int row = 0; row < 14; ++row) {
        const double y = kKerb + 30 + row * (16 + row * 2.2);
        const double h = 12 + row * 2;
        const double w = 34 + row * 4;
        for (double x = (row % 2) * w / 2 - w; x < kGroundW; x += w + 4)
            rect(cr, x, y, w, h, mix(0xFF4A4856, 0xFF24222C, row / 14.0));
    }
    // Lamp light pooled on the street.
    for (double x : {340.0, 1340.0, 2240.0}) {
        cairo_save(cr);
        cairo_scale(cr, 1, 0.3);
        glow(cr, x + 80, (kKerb + 120) / 0.3, 300, 0x50FFD890);
        cairo_restore(cr);
        lamp(cr, x, kKerb + 8);
    }
    // Bollards and mooring rope.
    for (double x : {120.0, 860.0, 1800.0})
        rect(cr, x, kKerb + 40, 36, 70, 0xFF1E1E26);
    return canvas.toPixmap();
}

void wagon(cairo_t* cr, double x, bool engine) {
    const double top = 30, body = 250, w = engine ? 1540 : 1550;
    verticalGradient(cr, x, top, w, body, {{0, 0xFF7A2A30}, {1, 0xFF4A161C}});
    rect(cr, x, top, w, 14, 0xFF2A1A1E);
    rect(cr, x, top + body - 30, w, 30, 0xFF2A1A1E);
    if (engine) {
        // The nose and its headlamp, leading to the left.
        polygon(cr,
                {{x - 40, top + body}, {x - 40, top + 110}, {x + 90, top}, {x + 90, top + body}},
                0xFF8A3036);
        rect(cr, x + 120, top + 40, 180, 100, 0xFF9FC4E8);
        glow(cr, x - 20, top + 190, 120, 0x88FFF0C0);
        circle(cr, x - 20, top + 190, 16, 0xFFFFF4D0);
        rect(cr, x + 400, top + 60, w - 460, 24, 0xFFD8B04A);
    } else {
        for (double wx = x + 60; wx < x + w - 120; wx += 150)
            rect(cr, wx, top + 50, 110, 90, 0xFFE8D88A);
        rect(cr, x + 20, top + 170, w - 40, 10, 0xFFD8B04A);
    }
    for (double wx : {x + 140, x + 300, x + w - 300, x + w - 140}) {
        circle(cr, wx, top + body + 24, 34, 0xFF15141A);
        circle(cr, wx, top + body + 24, 12, 0xFF5A5A66);
    }
    rect(cr, x + w, top + body - 40, 50, 16, 0xFF15141A);
}

assetgen::Pixmap train() {
    Canvas canvas(4096, 340);
    cairo_t* cr = canvas.context();
    constexpr double kPeriod = 1600;
    wagon(cr, 40, true);
    for (double x = kPeriod; x < 4096; x += kPeriod)
        wagon(cr, x, false);
    return canvas.toPixmap();
}

// The crossing bell and horn as the train nears, the wagons passing from 4.7 s, then quiet.
std::vector<float> trainPasses() {
    using namespace assetgen::synth;
    constexpr double kSeconds = 9.5, kArrival = 4.7;
    const std::size_t frames = std::size_t(kSeconds * kRate);
    Track track(frames);
    Noise noise(0x7A41);
    const Instrument bell{Wave::Triangle, {0.002, 0.25, 0.0, 0.1}, 0.22, -0.3};
    for (double t = 0.2; t < kArrival + 1; t += 0.5)
        tone(track, bell, 1318.5, t, 0.1, std::min(1.0, 0.3 + t / kArrival));
    const Instrument horn{Wave::Saw, {0.08, 0.2, 0.8, 0.3}, 0.12, 0.2, 14, 0, 0, 3};
    tone(track, horn, noteHz(noteNumber("D#4")), 3.2, 0.9, 0.7);
    tone(track, horn, noteHz(noteNumber("F#4")), 3.2, 0.9, 0.7);
    tone(track, horn, noteHz(noteNumber("D#4")), 4.3, 0.5, 0.9);
    double low = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        low += 0.03 * (noise.next() - low);
        double level = t < kArrival ? 0.15 * t / kArrival : 1.0;
        if (t > kSeconds - 2)
            level *= (kSeconds - t) / 2;
        track.add(i, float(low * 3 * level), float(low * 3 * level));
    }
    // Wheels over the rail joints while the wagons pass.
    for (double t = kArrival; t < kSeconds - 1.2; t += 0.16) {
        hit(track, Drum::Kick, t, 0.5, noise, -0.2);
        hit(track, Drum::Hat, t + 0.035, 0.18, noise, 0.2);
    }
    return finish(track, frames, 0.85);
}

}  // namespace

ASSETGEN_GENERATOR(stage_harbor) {
    using assetgen::PngWriter;
    const std::string dir = "assets/shared/images/harbor/";
    tree.add(dir + "sky.png", PngWriter::encode(sky()), "stage_harbor");
    tree.add(dir + "city.png", PngWriter::encode(city(false)), "stage_harbor");
    tree.add(dir + "window.png", PngWriter::encode(city(true)), "stage_harbor");
    tree.add(dir + "behindTrain.png", PngWriter::encode(behindTrain()), "stage_harbor");
    tree.add(dir + "train.png", PngWriter::encode(train()), "stage_harbor");
    tree.add(dir + "street.png", PngWriter::encode(street()), "stage_harbor");
    tree.add("assets/shared/sounds/train_passes.ogg",
             assetgen::OggWriter::encode(trainPasses(), 2, assetgen::synth::kRate, 0.4f),
             "stage_harbor");
}
