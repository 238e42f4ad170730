/*
 * Fills shapes and multi-stop gradients on a cairo context from 0xAARRGGBB colours. The two-colour
 * gradients are built on the multi-stop ones, which share a single fill helper, while glow sets up
 * its own radial pattern. Filling clears the context's path, so a shape leaves none behind, but a
 * path already pending when it is called is filled too. Colour blending and the seeded generator
 * do not touch the context.
 */
#include "StagePaint.h"

#include "Canvas.h"

#include <algorithm>
#include <cmath>

namespace assetgen::paint {

namespace {

// Splits each word into the 0..1 channels cairo expects, with straight alpha: 0x80FF0000 gives red
// 1 at an alpha of about 0.5.
void addStops(cairo_pattern_t* p, const Stops& stops) {
    for (const auto& [at, c] : stops)
        cairo_pattern_add_color_stop_rgba(p, at, ((c >> 16) & 255) / 255.0,
                                          ((c >> 8) & 255) / 255.0, (c & 255) / 255.0,
                                          (c >> 24) / 255.0);
}

// Owns p from here on and destroys it after the fill, which lets callers pass a newly created
// pattern directly.
void fillWith(cairo_t* cr, cairo_pattern_t* p, double x, double y, double w, double h,
              const Stops& stops) {
    addStops(p, stops);
    cairo_rectangle(cr, x, y, w, h);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

}  // namespace

void rect(cairo_t* cr, double x, double y, double w, double h, uint32_t argb) {
    cairo_rectangle(cr, x, y, w, h);
    Canvas::setColor(cr, argb);
    cairo_fill(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r, uint32_t argb) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Canvas::setColor(cr, argb);
    cairo_fill(cr);
}

void polygon(cairo_t* cr, const std::vector<std::pair<double, double>>& points, uint32_t argb) {
    // Keeps points[0] from being read on an empty list; nothing is drawn then.
    if (points.empty())
        return;
    cairo_move_to(cr, points[0].first, points[0].second);
    for (std::size_t i = 1; i < points.size(); ++i)
        cairo_line_to(cr, points[i].first, points[i].second);
    cairo_close_path(cr);
    Canvas::setColor(cr, argb);
    cairo_fill(cr);
}

void verticalGradient(cairo_t* cr, double x, double y, double w, double h, const Stops& stops) {
    // The gradient line is in the same user space as the rectangle, so stop 0 falls on its top
    // edge and stop 1 on its bottom edge.
    fillWith(cr, cairo_pattern_create_linear(0, y, 0, y + h), x, y, w, h, stops);
}

void horizontalGradient(cairo_t* cr, double x, double y, double w, double h, const Stops& stops) {
    fillWith(cr, cairo_pattern_create_linear(x, 0, x + w, 0), x, y, w, h, stops);
}

void vertical(cairo_t* cr, double x, double y, double w, double h, uint32_t top, uint32_t bottom) {
    verticalGradient(cr, x, y, w, h, {{0, top}, {1, bottom}});
}

void horizontal(cairo_t* cr, double x, double y, double w, double h, uint32_t left,
                uint32_t right) {
    horizontalGradient(cr, x, y, w, h, {{0, left}, {1, right}});
}

void glow(cairo_t* cr, double cx, double cy, double radius, uint32_t argb) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius);
    // The outer stop has the same RGB with zero alpha, so the light thins out without darkening.
    addStops(p, {{0, argb}, {1, argb & 0x00FFFFFF}});
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, radius, 0, 2 * kPi);
    cairo_set_source(cr, p);
    cairo_fill(cr);
    cairo_pattern_destroy(p);
}

uint32_t mix(uint32_t from, uint32_t to, double share) {
    share = std::clamp(share, 0.0, 1.0);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double a = (from >> shift) & 255, b = (to >> shift) & 255;
        // Each byte is blended apart from the others and, as share is clamped, stays in 0..255: a
        // quarter of the way from 0 to 200 is 50.
        out |= uint32_t(std::lround(a + (b - a) * share)) << shift;
    }
    return out;
}

// A xorshift step never turns a nonzero state into zero, which is why the constructor replaces
// seed 0. The low 24 bits over 2^24 form the result.
double Scatter::next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return (state_ & 0xFFFFFF) / double(0x1000000);
}

void pixelMode(cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
}

}  // namespace assetgen::paint
