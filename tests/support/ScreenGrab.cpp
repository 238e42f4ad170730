/*
 * Copies the root window of the current X display into a Screen, writes a Screen out as a PNG and
 * measures how much two of them differ. Pixels are held row by row as 0xAARRGGBB with alpha forced
 * to full, which the comparison relies on and the PNG writer has to reorder into bytes.
 */
#include "support/ScreenGrab.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <png.h>

namespace testing_support {

bool grabScreen(int width, int height, Screen& out) {
    // Only these three functions need looking up: XGetPixel, XDestroyImage and DefaultRootWindow
    // are macros that work through the structures themselves.
    void* x11 = dlopen("libX11.so.6", RTLD_NOW | RTLD_LOCAL);
    if (!x11)
        return false;
    using Open = Display* (*)(const char*);
    using Close = int (*)(Display*);
    using Grab = XImage* (*)(Display*, Drawable, int, int, unsigned, unsigned, unsigned long, int);
    auto open = reinterpret_cast<Open>(dlsym(x11, "XOpenDisplay"));
    auto close = reinterpret_cast<Close>(dlsym(x11, "XCloseDisplay"));
    auto grab = reinterpret_cast<Grab>(dlsym(x11, "XGetImage"));
    bool ok = false;
    if (open && close && grab) {
        // A null name makes Xlib take the display from DISPLAY, so this must run while the wanted
        // server is the one named there.
        if (Display* display = open(nullptr)) {
            XImage* image = grab(display, DefaultRootWindow(display), 0, 0, unsigned(width),
                                 unsigned(height), AllPlanes, ZPixmap);
            if (image) {
                // `out` is written only once an image has arrived; after a failure it keeps its
                // old contents.
                out.width = width;
                out.height = height;
                out.pixels.assign(std::size_t(width) * height, 0);
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        out.pixels[std::size_t(y) * width + x] =
                            0xFF000000 | uint32_t(XGetPixel(image, x, y) & 0xFFFFFF);
                XDestroyImage(image);
                ok = true;
            }
            close(display);
        }
    }
    dlclose(x11);
    return ok;
}

void savePng(const std::string& path, const Screen& screen) {
    std::vector<uint8_t> rgba(screen.pixels.size() * 4);
    for (std::size_t i = 0; i < screen.pixels.size(); ++i) {
        // The casts keep the low byte: 0xFF123456 becomes 12 34 56 FF.
        rgba[i * 4 + 0] = uint8_t(screen.pixels[i] >> 16);
        rgba[i * 4 + 1] = uint8_t(screen.pixels[i] >> 8);
        rgba[i * 4 + 2] = uint8_t(screen.pixels[i]);
        rgba[i * 4 + 3] = 0xFF;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(screen.width);
    image.height = png_uint_32(screen.height);
    image.format = PNG_FORMAT_RGBA;
    png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr);
}

// The rectangle must have a positive area and lie inside both pictures, since `at` checks no
// bounds. Ten differing pixels in a 10 x 4 rectangle give 0.25.
double changedShare(const Screen& a, const Screen& b, int x0, int y0, int w, int h) {
    int changed = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (a.at(x, y) != b.at(x, y))
                ++changed;
    return double(changed) / (double(w) * h);
}

}  // namespace testing_support
