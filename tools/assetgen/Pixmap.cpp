/*
 * Copies rectangles between ARGB pictures row by row, with no clipping or bounds check of its own.
 */
#include "Pixmap.h"

#include <algorithm>

namespace assetgen {

Pixmap Pixmap::crop(int x, int y, int w, int h) const {
    Pixmap out(w, h);
    for (int row = 0; row < h; ++row) {
        // Row and width are widened to size_t before multiplying, so the offset in a large picture
        // does not overflow int.
        auto from = argb.begin() + (std::size_t(y + row) * std::size_t(width) + x);
        std::copy(from, from + w, out.argb.begin() + std::size_t(row) * std::size_t(w));
    }
    return out;
}

void Pixmap::blit(const Pixmap& source, int x, int y) {
    for (int row = 0; row < source.height; ++row) {
        auto from = source.argb.begin() + std::size_t(row) * std::size_t(source.width);
        std::copy(from, from + source.width,
                  argb.begin() + (std::size_t(y + row) * std::size_t(width) + x));
    }
}

}  // namespace assetgen
