#pragma once
// The X screen's pixels as ARGB (libX11 loaded at run time: the test programs do not link it)
// and a PNG copy of them for a look.

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct Screen {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

bool grabScreen(int width, int height, Screen& out);
void savePng(const std::string& path, const Screen& screen);
// The share of pixels in the rectangle that differ between two pictures, 0..1.
double changedShare(const Screen& a, const Screen& b, int x0, int y0, int w, int h);

}  // namespace testing_support
