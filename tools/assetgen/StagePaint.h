#pragma once
// Small cairo helpers the stage pictures share: filled shapes and gradients from ARGB words,
// soft glows, a seeded scatter so skies, windows and leaves fall in the same places every
// build, and the pixel-art mode the retro stages are drawn in (a small grid, no smoothing).
//
//   paint::vertical(cr, 0, 0, 800, 600, 0xFF101830, 0xFF304068);
//   paint::glow(cr, 400, 120, 90, 0x80FFE8A0);
//   paint::Scatter rng(7);
//   for (int i = 0; i < 50; ++i) paint::rect(cr, rng.range(0, 800), rng.range(0, 300), 3, 3, ~0u);

#include <cairo.h>

#include <cstdint>
#include <utility>
#include <vector>

namespace assetgen::paint {

constexpr double kPi = 3.14159265358979323846;

void rect(cairo_t* cr, double x, double y, double w, double h, uint32_t argb);
void circle(cairo_t* cr, double cx, double cy, double r, uint32_t argb);
// A closed polygon through the points.
void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points, uint32_t argb);

// Colour stops at positions 0..1.
using Stops = std::vector<std::pair<double, uint32_t>>;
void verticalGradient(cairo_t* cr, double x, double y, double w, double h, const Stops& stops);
void horizontalGradient(cairo_t* cr, double x, double y, double w, double h, const Stops& stops);
// The two-colour forms: top to bottom, and left to right.
void vertical(cairo_t* cr, double x, double y, double w, double h, uint32_t top, uint32_t bottom);
void horizontal(cairo_t* cr, double x, double y, double w, double h, uint32_t left, uint32_t right);
// A soft round glow fading to clear at `radius`.
void glow(cairo_t* cr, double cx, double cy, double radius, uint32_t argb);

// The colour a share (0..1, clamped) of the way from one colour to another, alpha included.
uint32_t mix(uint32_t from, uint32_t to, double share);

// A seeded generator of numbers in [0, 1).
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed ? seed : 1) {}
    double next();
    double unit() { return next(); }
    double range(double lo, double hi) { return lo + (hi - lo) * next(); }

private:
    uint32_t state_;
};

// Pixel art: shapes drawn without smoothing, so cells stay hard-edged when scaled.
void pixelMode(cairo_t* cr);

}  // namespace assetgen::paint
