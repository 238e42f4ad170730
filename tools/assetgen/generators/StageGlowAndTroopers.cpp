// Harbor stage glow (a warm gradient rising from the floor and a soft spark) and the running
// troopers of the fort stage ("trooper running", "Trooper Shot 1", "Trooper Shot 2").

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "PngWriter.h"
#include "SparrowWriter.h"

#include <cmath>

namespace {

using assetgen::Canvas;
using namespace assetgen::figure;

constexpr double kPi = 3.14159265358979323846;

// Warm orange at the bottom, fading to nothing at the top; stretched wide by the stage.
assetgen::Pixmap gradientImage() {
    constexpr int kW = 64, kH = 400;
    Canvas canvas(kW, kH);
    cairo_t* cr = canvas.context();
    cairo_pattern_t* fade = cairo_pattern_create_linear(0, kH, 0, 0);
    cairo_pattern_add_color_stop_rgba(fade, 0.0, 1.0, 0.62, 0.25, 0.95);
    cairo_pattern_add_color_stop_rgba(fade, 0.35, 1.0, 0.45, 0.30, 0.55);
    cairo_pattern_add_color_stop_rgba(fade, 1.0, 0.95, 0.30, 0.45, 0.0);
    cairo_rectangle(cr, 0, 0, kW, kH);
    cairo_set_source(cr, fade);
    cairo_fill(cr);
    cairo_pattern_destroy(fade);
    return canvas.toPixmap();
}

// A white-hot core in a soft halo; the stage tints it.
assetgen::Pixmap particleImage() {
    constexpr int kSize = 32;
    Canvas canvas(kSize, kSize);
    cairo_t* cr = canvas.context();
    const double c = kSize / 2.0;
    cairo_pattern_t* glow = cairo_pattern_create_radial(c, c, 0, c, c, c);
    cairo_pattern_add_color_stop_rgba(glow, 0.0, 1, 1, 1, 1);
    cairo_pattern_add_color_stop_rgba(glow, 0.25, 1, 1, 1, 0.85);
    cairo_pattern_add_color_stop_rgba(glow, 0.6, 1, 1, 1, 0.3);
    cairo_pattern_add_color_stop_rgba(glow, 1.0, 1, 1, 1, 0);
    cairo_arc(cr, c, c, c, 0, 2 * kPi);
    cairo_set_source(cr, glow);
    cairo_fill(cr);
    cairo_pattern_destroy(glow);
    return canvas.toPixmap();
}

Look trooperLook() {
    Look look;
    look.top = 0xFF6E8B3D;
    look.topShade = 0xFF4F6A2A;
    look.bottom = 0xFF4A4F3A;
    look.shoes = 0xFF3A2E24;
    look.accent = 0xFF5C7A33;  // the helmet
    look.hair = 0xFF5A4030;
    look.hairStyle = Hair::Buzz;
    look.hat = Hat::Cap;
    look.size = 0.75;
    look.facing = -1;
    return look;
}

// A jog cycle: leaning into the run, arms pumping in turn, a bounce every step.
std::vector<Pose> runPoses(int n) {
    std::vector<Pose> poses;
    for (int i = 0; i < n; ++i) {
        const double t = 2 * kPi * i / n;
        Pose p;
        p.lean = -0.18;
        p.lift = std::abs(std::sin(t)) * 14;
        p.bob = std::abs(std::cos(t)) * 6;
        p.armL = 0.9 * std::sin(t);
        p.armR = -0.9 * std::sin(t);
        p.elbowL = p.elbowR = 1.2;
        p.eyes = Eyes::Open;
        p.mouth = Mouth::Grin;
        poses.push_back(p);
    }
    return poses;
}

// Knocked over cartoon style: a jolt, a spin of the eyes, a topple and a fade. `side` picks
// which way he tips, so the two variants read differently.
std::vector<Pose> shotPoses(int side, int n) {
    std::vector<Pose> poses;
    for (int i = 0; i < n; ++i) {
        const double t = double(i) / (n - 1);
        Pose p;
        p.lift = std::sin(t * kPi) * 40;
        p.lean = side * t * 1.1;
        p.armL = 1.6 + 0.6 * std::sin(t * 3 * kPi);
        p.armR = 1.6 - 0.6 * std::sin(t * 3 * kPi);
        p.elbowL = p.elbowR = 0.4;
        p.headTilt = side * 0.4 * t;
        p.eyes = t < 0.2 ? Eyes::Wide : Eyes::Cross;
        p.mouth = t < 0.2 ? Mouth::Open : Mouth::Wide;
        p.glow = i == 0 ? 0.8 : 0;
        p.fade = t < 0.6 ? 1 : 1 - (t - 0.6) / 0.4 * 0.9;
        poses.push_back(p);
    }
    return poses;
}

}  // namespace

ASSETGEN_GENERATOR(stage_harbor_glow) {
    tree.add("assets/shared/images/harbor/gradient.png",
             assetgen::PngWriter::encode(gradientImage()), "stage glow");
    tree.add("assets/shared/images/harbor/particle.png",
             assetgen::PngWriter::encode(particleImage()), "stage glow");
}

ASSETGEN_GENERATOR(stage_fort_troopers) {
    const Look look = trooperLook();
    assetgen::SparrowWriter sheet("trooperKilled1.png");
    addAnimation(sheet, "trooper running", look, runPoses(12));
    addAnimation(sheet, "Trooper Shot 1", look, shotPoses(1, 12));
    addAnimation(sheet, "Trooper Shot 2", look, shotPoses(-1, 12));
    sheet.writeTo(tree, "assets/shared/images/trooperKilled1", "stage troopers");
}
