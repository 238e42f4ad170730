#pragma once
// A picture in memory: width x height ARGB words, straight alpha, rows from the top. This is
// what the writers take; Canvas turns a cairo drawing into one.

#include <cstdint>
#include <vector>

namespace assetgen {

struct Pixmap {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> argb;

    Pixmap() = default;
    Pixmap(int w, int h, uint32_t fill = 0)
        : width(w), height(h), argb(std::size_t(w) * std::size_t(h), fill) {}

    uint32_t at(int x, int y) const { return argb[std::size_t(y) * std::size_t(width) + x]; }
    void set(int x, int y, uint32_t value) {
        argb[std::size_t(y) * std::size_t(width) + x] = value;
    }

    /** The w x h region at (x, y); the region must lie inside. */
    Pixmap crop(int x, int y, int w, int h) const;
    /** Copies `source` to (x, y), replacing what is there; it must fit. */
    void blit(const Pixmap& source, int x, int y);

    bool operator==(const Pixmap&) const = default;
};

}  // namespace assetgen
