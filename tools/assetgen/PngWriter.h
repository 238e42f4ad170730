#pragma once
// PNG encoding with fixed settings: 8-bit RGBA, straight alpha, libpng's default compression,
// no time stamp or other varying chunk, so the same pixels always give the same bytes.

#include "Pixmap.h"

#include <cairo.h>

#include <cstdint>
#include <vector>

namespace assetgen {

class PngWriter {
public:
    static std::vector<uint8_t> encode(const Pixmap& picture);
    /** `rgba` holds width x height pixels of four bytes R, G, B, A (straight alpha). */
    static std::vector<uint8_t> encodeRgba(int width, int height, const uint8_t* rgba);
    static std::vector<uint8_t> encode(cairo_surface_t* surface);
};

}  // namespace assetgen
