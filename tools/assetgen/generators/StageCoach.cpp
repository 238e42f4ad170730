// The "coach" stage in the shared library: a highway at sunset, seen from the roof of a big
// pink coach, with a second coach alongside carrying the dancers.
//
//   coach/coachSunset   (1700 x 950 at (-120, -50), scroll 0.1)  sunset sky, sun, hills and
//                       the blurred highway far below
//   coach/bgCoach       (sparrow "background coach pink", 2100 x 340 at (-150, 480),
//                       scroll 0.4)  the coach alongside, roof at y 135 where the dancers stand
//   coach/coachDrive    (sparrow "Coach stage", 2300 x 420 at (-120, 550))  the roof the singers
//                       stand on (y 60) and the coach's flank, wheels turning
//   coach/fastCarLol    (900 x 280)  the car that overtakes
//   gore/metalPole      (120 x 1000, scroll 0.4)  the roadside pole that sweeps the roof
//   gore/coldHeartKiller (360 x 140)  the pole's lamp arm, to the pole's left
//   gore/noooooo        (sparrow)  "Minions on rail" and "minions death", the dancers caught on
//                       the lamp; "minion leg/arm/head spin PINK" and "... spin 2 PINK", the
//                       parts flying off
//   gore/stupidBlood    (sparrow "blood")  a splash
//
// and the sounds "carPass0", "carPass1" (a car overtaking) and "dancerdeath" (the hit).

#include "Canvas.h"
#include "Figure.h"
#include "Generator.h"
#include "OggWriter.h"
#include "PngWriter.h"
#include "SparrowWriter.h"
#include "StagePaint.h"
#include "Synth.h"

#include <cmath>

namespace {

using assetgen::Canvas;
using assetgen::Pixmap;
using namespace assetgen::paint;
namespace figure = assetgen::figure;

const std::string kDir = "assets/shared/images/";

Pixmap sunset() {
    Canvas canvas(1700, 950);
    cairo_t* cr = canvas.context();
    verticalGradient(cr, 0, 0, 1700, 640,
                     {{0, 0xFF3A2A6A}, {0.45, 0xFFD8587A}, {0.8, 0xFFF8A05A}, {1, 0xFFFFD08A}});
    glow(cr, 1050, 560, 420, 0x88FFE0A0);
    circle(cr, 1050, 560, 110, 0xFFFFEAB8);
    Scatter s(0xC0A);
    for (int i = 0; i < 9; ++i) {
        const double cx = s.range(0, 1700), cy = s.range(80, 380), w = s.range(120, 260);
        for (int k = 0; k < 4; ++k) {
            cairo_save(cr);
            cairo_translate(cr, cx + k * w * 0.3, cy);
            cairo_scale(cr, 1, 0.35);
            circle(cr, 0, 0, w * 0.4, 0xAAF8B0A8);
            cairo_restore(cr);
        }
    }
    // Hills, far and near.
    for (int layer = 0; layer < 2; ++layer) {
        const uint32_t c = layer == 0 ? 0xFF8A4A7A : 0xFF5A2E5A;
        cairo_move_to(cr, 0, 950);
        for (int x = 0; x <= 1700; x += 20)
            cairo_line_to(cr, x,
                          600 + layer * 40 - 60 * std::sin(x / (230.0 + layer * 90) + layer) -
                              25 * std::sin(x / 61.0));
        cairo_line_to(cr, 1700, 950);
        cairo_close_path(cr);
        Canvas::setColor(cr, c);
        cairo_fill(cr);
    }
    // The highway far below, its lane marks streaked by speed.
    verticalGradient(cr, 0, 720, 1700, 230, {{0, 0xFF3A3040}, {1, 0xFF201A28}});
    for (int i = 0; i < 20; ++i)
        rect(cr, i * 95, 820, 60, 6, 0xAAF0E0A0);
    rect(cr, 0, 716, 1700, 8, 0xFF7A6A80);
    return canvas.toPixmap();
}

void wheel(cairo_t* cr, double cx, double cy, double r, double turn) {
    circle(cr, cx, cy, r, 0xFF18161E);
    circle(cr, cx, cy, r * 0.55, 0xFF8A8A98);
    Canvas::setColor(cr, 0xFF3A3A46);
    cairo_set_line_width(cr, 5);
    for (int k = 0; k < 5; ++k) {
        const double a = turn + k * 2 * kPi / 5;
        cairo_move_to(cr, cx, cy);
        cairo_line_to(cr, cx + std::cos(a) * r * 0.55, cy + std::sin(a) * r * 0.55);
    }
    cairo_stroke(cr);
}

// A pink coach's side, `w` wide: the roof at `roof`, the body `body` tall, windows along it,
// wheels turned by `turn`, the body bounced by `bounce` pixels.
void coachSide(cairo_t* cr, double w, double roof, double body, double turn, double bounce) {
    const double wheelY = roof + body + 6;
    for (double x : {w * 0.12, w * 0.24, w * 0.76, w * 0.88})
        wheel(cr, x, wheelY, body * 0.2, turn);
    cairo_save(cr);
    cairo_translate(cr, 0, bounce);
    figure::roundedRect(cr, 10, roof, w - 20, body, 28);
    Canvas::setColor(cr, 0xFFF27BB8);
    cairo_fill(cr);
    verticalGradient(cr, 10, roof + body * 0.62, w - 20, body * 0.38,
                     {{0, 0xFFC9558F}, {1, 0xFF9A3A6A}});
    rect(cr, 10, roof, w - 20, 10, 0xFFFFB0D8);
    // Windows with the sunset in them, and a gold stripe.
    for (double x = 70; x < w - 160; x += 170)
        verticalGradient(cr, x, roof + body * 0.14, 130, body * 0.34,
                         {{0, 0xFFFFD8A0}, {1, 0xFFE88A8A}});
    rect(cr, 10, roof + body * 0.56, w - 20, 10, 0xFFF2C23A);
    rect(cr, w - 150, roof + body * 0.12, 120, body * 0.4, 0xFF8AD0F0);
    glow(cr, w - 26, roof + body * 0.75, 60, 0xAAFFF0C0);
    // Roof rack rail.
    rect(cr, 40, roof - 14, w - 80, 6, 0xFF9A9AA8);
    for (double x = 40; x < w - 40; x += 120)
        rect(cr, x, roof - 14, 6, 16, 0xFF9A9AA8);
    cairo_restore(cr);
}

void addCoachSheet(assetgen::SparrowWriter& sheet, const std::string& prefix, int w, int h,
                   double roof, double body) {
    for (int i = 0; i < 4; ++i) {
        Canvas canvas(w, h);
        coachSide(canvas.context(), w, roof, body, i * kPi / 10, i % 2 == 0 ? 0 : 3);
        sheet.add({assetgen::frameName(prefix, i), canvas.toPixmap(), {}});
    }
}

Pixmap fastCar() {
    Canvas canvas(900, 280);
    cairo_t* cr = canvas.context();
    polygon(cr,
            {{30, 200},
             {60, 130},
             {260, 110},
             {380, 40},
             {640, 40},
             {760, 110},
             {880, 130},
             {880, 210},
             {30, 210}},
            0xFF3AB0E8);
    polygon(cr, {{400, 60}, {620, 60}, {720, 115}, {330, 115}}, 0xFF1A3A5A);
    rect(cr, 40, 150, 840, 12, 0xFFFFFFFF);
    wheel(cr, 200, 210, 56, 0);
    wheel(cr, 720, 210, 56, 0.7);
    glow(cr, 870, 150, 70, 0xAAFFF4C0);
    return canvas.toPixmap();
}

Pixmap metalPole() {
    Canvas canvas(120, 1000);
    cairo_t* cr = canvas.context();
    horizontalGradient(cr, 40, 0, 40, 1000, {{0, 0xFF8A8C98}, {0.4, 0xFFD8DAE4}, {1, 0xFF5A5C68}});
    for (int y = 120; y < 1000; y += 160)
        rect(cr, 36, y, 48, 10, 0xFF4A4C58);
    return canvas.toPixmap();
}

Pixmap lampArm() {
    Canvas canvas(360, 140);
    cairo_t* cr = canvas.context();
    rect(cr, 30, 30, 330, 18, 0xFF6A6C78);
    polygon(cr, {{0, 40}, {110, 40}, {90, 90}, {20, 90}}, 0xFF4A4C58);
    glow(cr, 55, 100, 60, 0xCCFFF2B0);
    rect(cr, 20, 88, 70, 10, 0xFFFFF4C8);
    return canvas.toPixmap();
}

figure::Look dancerLook() {
    figure::Look look;
    look.top = 0xFFF27BB8;
    look.topShade = 0xFFC9558F;
    look.hair = 0xFFE8E0D0;
    look.hairStyle = figure::Hair::Bob;
    look.skirt = true;
    look.size = 0.7;
    return look;
}

// A dancer slumped over the lamp arm (on the rail) or falling off it.
Pixmap caught(bool falling, int frame) {
    Canvas canvas(420, 420);
    cairo_t* cr = canvas.context();
    figure::Pose pose;
    pose.eyes = figure::Eyes::Cross;
    pose.mouth = figure::Mouth::Open;
    pose.armL = 2.6 + 0.1 * frame;
    pose.armR = 2.4 - 0.1 * frame;
    cairo_translate(cr, 210, falling ? 260 + frame * 8 : 180);
    cairo_rotate(cr, falling ? 0.4 + frame * 0.25 : 1.45);
    figure::drawFigure(cr, dancerLook(), pose, 0, 120);
    return canvas.toPixmap();
}

// One spinning part: 0 a leg, 1 an arm, 2 the head; `turn` in radians.
Pixmap part(int which, double turn, bool second) {
    Canvas canvas(200, 200);
    cairo_t* cr = canvas.context();
    cairo_translate(cr, 100, 100);
    cairo_rotate(cr, second ? -turn : turn);
    const figure::Look look = dancerLook();
    if (which == 2) {
        figure::Pose pose;
        pose.eyes = figure::Eyes::Cross;
        pose.mouth = figure::Mouth::Open;
        cairo_scale(cr, 0.7, 0.7);
        figure::drawHead(cr, look, pose);
    } else {
        const double len = which == 0 ? 120 : 90, width = which == 0 ? 24 : 18;
        figure::roundedRect(cr, -width / 2, -len / 2, width, len, width / 2);
        figure::fillInk(cr, which == 0 ? look.skin : look.top, 4);
        circle(cr, 0, len / 2, width * 0.7, which == 0 ? look.shoes : look.skin);
    }
    return canvas.toPixmap();
}

Pixmap splash(int frame) {
    Canvas canvas(300, 300);
    cairo_t* cr = canvas.context();
    const double grow = 0.3 + frame * 0.12, fade = frame < 5 ? 1.0 : 1.0 - (frame - 4) * 0.22;
    const uint32_t red = (uint32_t(0xFF * fade) << 24) | 0xC8203A;
    Scatter s(0xB100D);
    circle(cr, 150, 150, 50 * grow, red);
    for (int i = 0; i < 9; ++i) {
        const double a = s.range(0, 2 * kPi), d = s.range(60, 130) * grow;
        circle(cr, 150 + std::cos(a) * d, 150 + std::sin(a) * d, s.range(8, 20) * grow, red);
    }
    return canvas.toPixmap();
}

// An engine rising and falling in pitch as the car passes, with the rush of air.
std::vector<float> carPass(uint32_t seed, double baseHz) {
    using namespace assetgen::synth;
    constexpr double kSeconds = 2.2, kPassAt = 0.9;
    const std::size_t frames = std::size_t(kSeconds * kRate);
    Track track(frames);
    Noise noise(seed);
    double phase = 0, low = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        const double near = 1.0 / (1.0 + std::pow((t - kPassAt) / 0.25, 2));
        const double hz =
            baseHz * (t < kPassAt ? 1.18 : 0.85) * (1 + 0.05 * std::tanh((kPassAt - t) * 6));
        phase = std::fmod(phase + hz / kRate, 1.0);
        const double engine = (2 * phase - 1) * 0.4 + std::sin(2 * kPi * phase * 2) * 0.3;
        low += 0.08 * (noise.next() - low);
        const double pan = std::tanh((t - kPassAt) * 3);
        const double v = (engine * 0.5 + low * 2.5) * near;
        track.add(i, float(v * (1 - pan) / 2), float(v * (1 + pan) / 2));
    }
    return finish(track, frames, 0.8);
}

// A hard metal clang with a squish under it.
std::vector<float> dancerDeath() {
    using namespace assetgen::synth;
    const std::size_t frames = std::size_t(1.2 * kRate);
    Track track(frames);
    Noise noise(0xDEAD);
    hit(track, Drum::Kick, 0, 1.0, noise);
    hit(track, Drum::Snare, 0.01, 0.7, noise);
    const Instrument clang{Wave::Square, {0.001, 0.6, 0.0, 0.2}, 0.12, 0, 37, 0, 0, 6};
    tone(track, clang, 523.3, 0, 0.05);
    tone(track, clang, 739.9, 0, 0.05);
    sweep(track, 0.05, 0.5, 900, 200, 4, 0.5, noise);
    return finish(track, frames, 0.85);
}

}  // namespace

ASSETGEN_GENERATOR(stage_coach) {
    using assetgen::PngWriter;
    using assetgen::SparrowWriter;
    const std::string origin = "stage_coach";
    tree.add(kDir + "coach/coachSunset.png", PngWriter::encode(sunset()), origin);
    tree.add(kDir + "coach/fastCarLol.png", PngWriter::encode(fastCar()), origin);
    tree.add(kDir + "gore/metalPole.png", PngWriter::encode(metalPole()), origin);
    tree.add(kDir + "gore/coldHeartKiller.png", PngWriter::encode(lampArm()), origin);

    SparrowWriter alongside("bgCoach.png");
    addCoachSheet(alongside, "background coach pink", 2100, 340, 135, 160);
    alongside.writeTo(tree, kDir + "coach/bgCoach", origin);
    SparrowWriter ridden("coachDrive.png");
    addCoachSheet(ridden, "Coach stage", 2300, 420, 60, 300);
    ridden.writeTo(tree, kDir + "coach/coachDrive", origin);

    SparrowWriter minions("noooooo.png");
    for (int i = 0; i < 2; ++i)
        minions.addTrimmed(assetgen::frameName("Minions on rail", i), caught(false, i));
    for (int i = 0; i < 2; ++i)
        minions.addTrimmed(assetgen::frameName("minions death", i), caught(true, i));
    const char* parts[] = {"leg", "arm", "head"};
    for (int second = 0; second < 2; ++second)
        for (int which = 0; which < 3; ++which)
            for (int i = 0; i < 8; ++i)
                minions.addTrimmed(
                    assetgen::frameName(std::string("minion ") + parts[which] + " spin" +
                                            (second ? " 2 " : " ") + "PINK",
                                        i),
                    part(which, i * kPi / 4, second));
    minions.writeTo(tree, kDir + "gore/noooooo", origin);

    SparrowWriter blood("stupidBlood.png");
    for (int i = 0; i < 8; ++i)
        blood.addTrimmed(assetgen::frameName("blood", i), splash(i));
    blood.writeTo(tree, kDir + "gore/stupidBlood", origin);

    auto ogg = [](const std::vector<float>& s) {
        return assetgen::OggWriter::encode(s, 2, assetgen::synth::kRate, 0.4f);
    };
    tree.add("assets/shared/sounds/carPass0.ogg", ogg(carPass(0xCA50, 110)), origin);
    tree.add("assets/shared/sounds/carPass1.ogg", ogg(carPass(0xCA51, 92)), origin);
    tree.add("assets/shared/sounds/dancerdeath.ogg", ogg(dancerDeath()), origin);
}
