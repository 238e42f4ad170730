#pragma once
// A cairo drawing surface (ARGB, transparent to start) that ends as a Pixmap.
//
//   Canvas canvas(300, 300);
//   cairo_t* cr = canvas.context();
//   cairo_arc(cr, 150, 150, 100, 0, 2 * M_PI); cairo_fill(cr);
//   Pixmap picture = canvas.toPixmap();

#include "Pixmap.h"

#include <cairo.h>

namespace assetgen {

class Canvas {
public:
    Canvas(int width, int height);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    cairo_t* context() { return cr_; }
    cairo_surface_t* surface() { return surface_; }

    /** The drawing so far, with cairo's premultiplied alpha undone. */
    Pixmap toPixmap();

    /** Sets the source colour from an ARGB word. */
    static void setColor(cairo_t* cr, uint32_t argb);

private:
    int width_;
    int height_;
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

/** A Pixmap from a cairo ARGB32 image surface (premultiplied, native-endian words). */
Pixmap pixmapFromSurface(cairo_surface_t* surface);

}  // namespace assetgen
