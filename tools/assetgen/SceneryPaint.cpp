/*
 * Draws flat and gradient shapes on a cairo context from 0xAARRGGBB colours, and supplies the
 * colour blending and repeatable random numbers to go with them. The shape functions build a path,
 * set a source and fill, which also clears the path. A path left open on the context by the caller
 * would therefore be filled along with the shape.
 */
#include "SceneryPaint.h"

#include <algorithm>
#include <cmath>

namespace assetgen::paint {

namespace {

void stop(cairo_pattern_t* p, double at, uint32_t c) {
    cairo_pattern_add_color_stop_rgba(p, at, ((c >> 16) & 255) / 255.0, ((c >> 8) & 255) / 255.0,
                                      (c & 255) / 255.0, (c >> 24) / 255.0);
}

// Takes over the caller's reference to p. The context holds its own while p is the source, so p
// can be released here.
void fillWith(cairo_t* cr, cairo_pattern_t* p) {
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

void vertical(cairo_t* cr, double x, double y, double w, double h, uint32_t top, uint32_t bottom) {
    cairo_pattern_t* p = cairo_pattern_create_linear(0, y, 0, y + h);
    stop(p, 0, top);
    stop(p, 1, bottom);
    cairo_rectangle(cr, x, y, w, h);
    fillWith(cr, p);
}

void horizontal(cairo_t* cr, double x, double y, double w, double h, uint32_t left,
                uint32_t right) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x, 0, x + w, 0);
    stop(p, 0, left);
    stop(p, 1, right);
    cairo_rectangle(cr, x, y, w, h);
    fillWith(cr, p);
}

void polygon(cairo_t* cr, std::initializer_list<std::pair<double, double>> points, uint32_t argb) {
    bool first = true;
    for (const auto& [x, y] : points) {
        if (first)
            cairo_move_to(cr, x, y);
        else
            cairo_line_to(cr, x, y);
        first = false;
    }
    cairo_close_path(cr);
    Canvas::setColor(cr, argb);
    cairo_fill(cr);
}

void circle(cairo_t* cr, double cx, double cy, double r, uint32_t argb) {
    // Without a new sub-path the arc would be joined to the current point by a line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    Canvas::setColor(cr, argb);
    cairo_fill(cr);
}

void glow(cairo_t* cr, double cx, double cy, double r, uint32_t argb) {
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, r);
    stop(p, 0, argb);
    // Only the alpha is cleared, so 0x80FFE8A0 fades to 0x00FFE8A0 and keeps its hue.
    stop(p, 1, argb & 0x00FFFFFF);
    cairo_new_sub_path(cr);
    cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
    fillWith(cr, p);
}

uint32_t mix(uint32_t a, uint32_t b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        const double ca = (a >> shift) & 255, cb = (b >> shift) & 255;
        // Rounds to the nearest step: halfway between 0 and 255 is 127.5, stored as 128.
        out |= uint32_t(std::lround(ca + (cb - ca) * t)) << shift;
    }
    return out;
}

double Scatter::unit() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The upper 24 bits divided by 2^24 give a value from 0 up to but not including 1.
    return (state_ >> 8) / double(1u << 24);
}

void pixelMode(cairo_t* cr) {
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
}

}  // namespace assetgen::paint
