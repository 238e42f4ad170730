#pragma once
// Painting helpers for stage scenery: flat shapes, gradients, soft glows, a seeded scatter,
// and the pixel-art canvas the retro stages are drawn on (a small grid, no smoothing).
//
//   Canvas canvas(800, 600);
//   cairo_t* cr = canvas.context();
//   paint::vertical(cr, 0, 0, 800, 600, 0xFF101830, 0xFF304068);
//   paint::glow(cr, 400, 120, 90, 0x80FFE8A0);
//   paint::Scatter rng(7);
//   for (int i = 0; i < 50; ++i) paint::rect(cr, rng.range(0, 800), rng.range(0, 300), 3, 3, ~0u);

#include "Canvas.h"

#include <cairo.h>

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace assetgen::paint {

constexpr double kPi = 3.14159265358979323846;

void rect(cairo_t* cr, double x, double y, double w, double h, uint32_t argb);
// Top-to-bottom and left-to-right two-colour gradients over a rectangle.
void vertical(cairo_t* cr, double x, double y, double w, double h, uint32_t top, uint32_t bottom);
void horizontal(cairo_t* cr, double x, double y, double w, double h, uint32_t left, uint32_t right);
// A filled polygon through the points.
void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, uint32_t argb);
void circle(cairo_t* cr, double cx, double cy, double r, uint32_t argb);
// A round light fading from `argb` at the centre to nothing at radius r.
void glow(cairo_t* cr, double cx, double cy, double r, uint32_t argb);
// A colour between a and b (t 0..1), channel by channel, alpha included.
uint32_t mix(uint32_t a, uint32_t b, double t);

// A small seeded generator for scattering details; the same seed gives the same picture.
class Scatter {
public:
    explicit Scatter(uint32_t seed) : state_(seed ? seed : 0x2545F491u) {}
    double unit();  // 0..1
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }

private:
    uint32_t state_;
};

// Pixel art: shapes snapped to whole cells of a small grid, drawn without smoothing.
void pixelMode(cairo_t* cr);

}  // namespace assetgen::paint
