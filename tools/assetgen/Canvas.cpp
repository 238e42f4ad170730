/*
 * Wraps a cairo image surface and its context, and converts the finished drawing to a Pixmap.
 * Drawing goes through the context; toPixmap() then reads the surface memory and turns
 * premultiplied colours into straight ones.
 */
#include "Canvas.h"

#include <stdexcept>

namespace assetgen {

Canvas::Canvas(int width, int height)
    : width_(width),
      height_(height),
      surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height)),
      cr_(cairo_create(surface_)) {
    // cairo returns an object in an error state rather than null, so the check can wait until both
    // are made.
    if (cairo_surface_status(surface_) != CAIRO_STATUS_SUCCESS)
        throw std::runtime_error("cannot make a drawing surface of that size");
}

Canvas::~Canvas() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

Pixmap Canvas::toPixmap() {
    return pixmapFromSurface(surface_);
}

void Canvas::setColor(cairo_t* cr, uint32_t argb) {
    cairo_set_source_rgba(cr, ((argb >> 16) & 0xFF) / 255.0, ((argb >> 8) & 0xFF) / 255.0,
                          (argb & 0xFF) / 255.0, (argb >> 24) / 255.0);
}

Pixmap pixmapFromSurface(cairo_surface_t* surface) {
    // Pending drawing must reach the memory before it is read.
    cairo_surface_flush(surface);
    const int width = cairo_image_surface_get_width(surface);
    const int height = cairo_image_surface_get_height(surface);
    const int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    Pixmap out(width, height);
    for (int y = 0; y < height; ++y) {
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < width; ++x) {
            const uint32_t p = row[x];
            const uint32_t a = p >> 24;
            // At zero alpha there is no colour to recover, and the division below would be by 0.
            if (a == 0) {
                out.set(x, y, 0);
                continue;
            }
            // Rounds to nearest: c = 64 with a = 128 gives (16320 + 64) / 128 = 128.
            auto straight = [a](uint32_t c) { return (c * 255 + a / 2) / a; };
            out.set(x, y,
                    a << 24 | straight((p >> 16) & 0xFF) << 16 | straight((p >> 8) & 0xFF) << 8 |
                        straight(p & 0xFF));
        }
    }
    return out;
}

}  // namespace assetgen
