// The "eerie" stage in the shared library: the hall of a gloomy mansion at night.
//
//   gloom_bg      (sparrow, 2000 x 1200 at (-200, -100))  "gloom bg0" the hall in the dark;
//                 "gloom bg lightning strike" the same hall lit blue-white by a bolt seen
//                 through the tall window, fading back to the dark in five frames
//   gloom_bg_low  the dark hall as a plain image
//
// and the thunder "thunder_1" and "thunder_2": a crack, then a long rolling rumble.
//
// The singers stand with their feet around world y 640 (image y 740), on the floorboards in
// front of the window; the camera at zoom 1.05 sees inside x -200..1800, y -100..1100.

#include "Canvas.h"
#include "Generator.h"
#include "OggWriter.h"
#include "PngWriter.h"
#include "SparrowWriter.h"
#include "StagePaint.h"
#include "Synth.h"

#include <cmath>

namespace {

using assetgen::Canvas;
using namespace assetgen::paint;

constexpr int kW = 2000, kH = 1200;
constexpr double kFloorY = 730;
// The great window, where the lightning is seen.
constexpr double kWinX = 700, kWinY = 120, kWinW = 560, kWinH = 560;

void archPath(cairo_t* cr, double x, double y, double w, double h) {
    cairo_move_to(cr, x, y + h);
    cairo_line_to(cr, x, y + w / 2);
    cairo_arc(cr, x + w / 2, y + w / 2, w / 2, kPi, 2 * kPi);
    cairo_line_to(cr, x + w, y + h);
    cairo_close_path(cr);
}

void bareTree(cairo_t* cr, double x, double y, double len, double angle, int depth, Scatter& s) {
    if (depth == 0 || len < 6)
        return;
    const double ex = x + std::sin(angle) * len, ey = y - std::cos(angle) * len;
    cairo_set_line_width(cr, std::max(1.5, depth * 2.6));
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_move_to(cr, x, y);
    cairo_line_to(cr, ex, ey);
    cairo_stroke(cr);
    bareTree(cr, ex, ey, len * s.range(0.62, 0.78), angle - s.range(0.25, 0.6), depth - 1, s);
    bareTree(cr, ex, ey, len * s.range(0.62, 0.78), angle + s.range(0.25, 0.6), depth - 1, s);
}

// The view through the window: the night sky, clouds, a bare tree, and when lit the bolt.
void windowView(cairo_t* cr, double flash) {
    cairo_save(cr);
    archPath(cr, kWinX, kWinY, kWinW, kWinH);
    cairo_clip(cr);
    verticalGradient(
        cr, kWinX, kWinY, kWinW, kWinH,
        {{0, mix(0xFF0E0A24, 0xFFE8F0FF, flash)}, {1, mix(0xFF2A1E4A, 0xFF9FB4F0, flash)}});
    Scatter s(0xE331);
    for (int i = 0; i < 7; ++i) {
        const double cx = kWinX + s.range(0, kWinW), cy = kWinY + s.range(40, 300);
        for (int k = 0; k < 5; ++k)
            circle(cr, cx + k * 40 - 80, cy + s.range(-12, 12), s.range(35, 60),
                   mix(0xFF231A3C, 0xFFB8C6EE, flash * 0.8));
    }
    if (flash > 0) {
        // The bolt, forking on its way down.
        Canvas::setColor(cr, 0xFFFFFFFF);
        cairo_set_line_width(cr, 7 * flash + 2);
        double x = kWinX + 360, y = kWinY;
        cairo_move_to(cr, x, y);
        Scatter b(0xB017);
        while (y < kWinY + kWinH) {
            x += b.range(-45, 45);
            y += b.range(35, 70);
            cairo_line_to(cr, x, y);
        }
        cairo_stroke(cr);
        glow(cr, kWinX + 360, kWinY + 250, 380, (uint32_t(0x90 * flash) << 24) | 0xFFFFFF);
    }
    Canvas::setColor(cr, mix(0xFF07050E, 0xFF1A1530, flash * 0.3));
    Scatter t(0x7EE5);
    bareTree(cr, kWinX + 150, kWinY + kWinH + 20, 170, 0.08, 7, t);
    cairo_restore(cr);
    // Frame and mullions.
    cairo_set_line_width(cr, 26);
    archPath(cr, kWinX, kWinY, kWinW, kWinH);
    Canvas::setColor(cr, 0xFF2A1A22);
    cairo_stroke(cr);
    rect(cr, kWinX + kWinW / 2 - 7, kWinY + 20, 14, kWinH - 20, 0xFF2A1A22);
    rect(cr, kWinX, kWinY + kWinH * 0.55, kWinW, 14, 0xFF2A1A22);
    rect(cr, kWinX - 40, kWinY + kWinH, kWinW + 80, 30, 0xFF3A2630);
}

void portrait(cairo_t* cr, double x, double y, double w, double h, uint32_t tint) {
    rect(cr, x - 16, y - 16, w + 32, h + 32, 0xFF5E4424);
    rect(cr, x - 6, y - 6, w + 12, h + 12, 0xFF8A6A34);
    verticalGradient(cr, x, y, w, h, {{0, 0xFF201820}, {1, 0xFF0C0A10}});
    // A stern sitter: head and shoulders.
    circle(cr, x + w / 2, y + h * 0.38, w * 0.2, tint);
    polygon(cr,
            {{x + w * 0.15, y + h},
             {x + w * 0.3, y + h * 0.62},
             {x + w * 0.7, y + h * 0.62},
             {x + w * 0.85, y + h}},
            0xFF1E1A2A);
    circle(cr, x + w * 0.43, y + h * 0.36, 4, 0xFFE8D8A0);
    circle(cr, x + w * 0.57, y + h * 0.36, 4, 0xFFE8D8A0);
}

void candelabra(cairo_t* cr, double x, double floorY, double flash) {
    rect(cr, x - 6, floorY - 300, 12, 300, 0xFF6A5030);
    rect(cr, x - 40, floorY - 12, 80, 12, 0xFF6A5030);
    for (int k = -1; k <= 1; ++k) {
        const double cx = x + k * 50, top = floorY - 330 - (k == 0 ? 30 : 0);
        rect(cr, cx - 3, top + 20, 6, 40, 0xFF6A5030);
        rect(cr, cx - 9, top - 10, 18, 34, 0xFFEDE4CC);
        if (flash < 0.5)
            glow(cr, cx, top - 24, 90, 0x66FFB040);
        circle(cr, cx, top - 20, 7, 0xFFFFD070);
    }
    rect(cr, x - 56, floorY - 300, 112, 10, 0xFF6A5030);
}

void drawHall(cairo_t* cr, double flash) {
    // Walls: dark plum panelling.
    verticalGradient(
        cr, 0, 0, kW, kFloorY,
        {{0, mix(0xFF120C1C, 0xFF5A5A88, flash)}, {1, mix(0xFF2C1C30, 0xFF6E6690, flash)}});
    for (int i = 0; i < 14; ++i) {
        const double x = 20 + i * 145;
        rect(cr, x, kFloorY - 250, 120, 210, mix(0xFF241620, 0xFF5C5478, flash));
        rect(cr, x + 10, kFloorY - 240, 100, 190, mix(0xFF2E1C2A, 0xFF6A6288, flash));
    }
    rect(cr, 0, kFloorY - 270, kW, 16, mix(0xFF3E2A2E, 0xFF7A7090, flash));
    // Ceiling beams.
    rect(cr, 0, 0, kW, 60, 0xFF0A070E);
    for (int i = 0; i < 9; ++i)
        rect(cr, i * 240, 50, 60, 40, 0xFF0A070E);
    windowView(cr, flash);
    portrait(cr, 260, 210, 210, 270, mix(0xFFB89070, 0xFFE0E0F0, flash));
    portrait(cr, 1500, 230, 190, 240, mix(0xFF8A9A70, 0xFFE0E8F0, flash));
    // Stairs climbing away on the right.
    for (int i = 0; i < 9; ++i) {
        const double x = 1700 + i * 36, y = kFloorY - 40 - i * 48;
        rect(cr, x, y, kW - x, 48, mix(0xFF3A2228, 0xFF7A7088, flash));
        rect(cr, x, y, kW - x, 8, mix(0xFF54343A, 0xFF9890A8, flash));
    }
    cairo_set_line_width(cr, 10);
    Canvas::setColor(cr, 0xFF1C1014);
    cairo_move_to(cr, 1690, kFloorY - 150);
    cairo_line_to(cr, 2000, kFloorY - 560);
    cairo_stroke(cr);
    // Floorboards.
    verticalGradient(
        cr, 0, kFloorY, kW, kH - kFloorY,
        {{0, mix(0xFF3A2418, 0xFF8A8098, flash)}, {1, mix(0xFF140C0A, 0xFF403850, flash)}});
    Canvas::setColor(cr, 0x66000000);
    cairo_set_line_width(cr, 3);
    for (int i = 0; i < 12; ++i) {
        const double y = kFloorY + 18 + std::pow(i, 1.5) * 11;
        cairo_move_to(cr, 0, y);
        cairo_line_to(cr, kW, y);
    }
    cairo_stroke(cr);
    // A threadbare rug under the singers.
    polygon(
        cr,
        {{420, kFloorY + 40}, {1580, kFloorY + 40}, {1700, kFloorY + 250}, {300, kFloorY + 250}},
        mix(0xFF5A1A2A, 0xFFA090B0, flash));
    polygon(
        cr,
        {{450, kFloorY + 55}, {1550, kFloorY + 55}, {1660, kFloorY + 235}, {340, kFloorY + 235}},
        mix(0xFF7A2636, 0xFFB0A0C0, flash));
    candelabra(cr, 120, kFloorY + 60, flash);
    candelabra(cr, 1880, kFloorY + 60, flash);
    // The window's light on the floor when the bolt strikes.
    if (flash > 0) {
        cairo_pattern_t* p = cairo_pattern_create_linear(0, kWinY + kWinH, 0, kH);
        cairo_pattern_add_color_stop_rgba(p, 0, 0.9, 0.94, 1, 0.45 * flash);
        cairo_pattern_add_color_stop_rgba(p, 1, 0.9, 0.94, 1, 0);
        cairo_move_to(cr, kWinX, kWinY + kWinH + 30);
        cairo_line_to(cr, kWinX + kWinW, kWinY + kWinH + 30);
        cairo_line_to(cr, kWinX + kWinW + 260, kH);
        cairo_line_to(cr, kWinX - 260, kH);
        cairo_close_path(cr);
        cairo_set_source(cr, p);
        cairo_fill(cr);
        cairo_pattern_destroy(p);
    }
    // Corners in shadow.
    cairo_pattern_t* v =
        cairo_pattern_create_radial(kW / 2.0, kH * 0.45, 400, kW / 2.0, kH * 0.45, 1250);
    cairo_pattern_add_color_stop_rgba(v, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(v, 1, 0, 0, 0, 0.65 * (1 - flash * 0.7));
    cairo_set_source(cr, v);
    cairo_paint(cr);
    cairo_pattern_destroy(v);
}

assetgen::Pixmap hall(double flash) {
    Canvas canvas(kW, kH);
    drawHall(canvas.context(), flash);
    return canvas.toPixmap();
}

// A crack of noise, then a low rumble that rolls and dies away.
std::vector<float> thunder(uint32_t seed, double seconds, double crackAt) {
    using namespace assetgen::synth;
    const std::size_t frames = std::size_t(seconds * kRate);
    Track track(frames);
    Noise noise(seed);
    double low = 0, lower = 0, crackLow = 0;
    for (std::size_t i = 0; i < frames; ++i) {
        const double t = double(i) / kRate;
        const double n = noise.next();
        low += 0.02 * (n - low);
        lower += 0.004 * (low - lower);
        crackLow += 0.35 * (n - crackLow);
        const double roll = 0.6 + 0.4 * std::sin(t * 5.3 + std::sin(t * 1.7) * 2);
        const double rumble = std::min(1.0, t / 0.25) * std::exp(-t / (seconds * 0.35)) * roll;
        const double crack = t > crackAt ? std::exp(-(t - crackAt) / 0.09) : 0;
        const double v = 9 * lower * rumble + 1.2 * low * rumble + 0.8 * crackLow * crack;
        track.add(i, float(v), float(v * (0.9 + 0.1 * std::sin(t * 3))));
    }
    return finish(track, frames, 0.85);
}

}  // namespace

ASSETGEN_GENERATOR(stage_eerie) {
    using assetgen::PngWriter;
    const std::string dir = "assets/shared/images/";
    tree.add(dir + "gloom_bg_low.png", PngWriter::encode(hall(0)), "stage_eerie");
    assetgen::SparrowWriter sheet("gloom_bg.png");
    const assetgen::Pixmap dark = hall(0), lit = hall(1), fading = hall(0.45);
    sheet.add({assetgen::frameName("gloom bg0", 0), dark, {}});
    const assetgen::Pixmap* strike[] = {&lit, &lit, &fading, &fading, &dark};
    for (int i = 0; i < 5; ++i)
        sheet.add({assetgen::frameName("gloom bg lightning strike", i), *strike[i], {}});
    sheet.writeTo(tree, dir + "gloom_bg", "stage_eerie");
    auto ogg = [](const std::vector<float>& s) {
        return assetgen::OggWriter::encode(s, 2, assetgen::synth::kRate, 0.4f);
    };
    tree.add("assets/shared/sounds/thunder_1.ogg", ogg(thunder(0x7401, 4.0, 0.02)), "stage_eerie");
    tree.add("assets/shared/sounds/thunder_2.ogg", ogg(thunder(0x7402, 5.0, 0.15)), "stage_eerie");
}
