// The prompt in a real window on a private Xvfb display, seen through a screenshot of the X
// screen itself: the centred grey panel with its black rim and its white message. The picture
// is also kept as a PNG in the temporary folder for a look. Skipped where Xvfb (or a window on
// it) is not available.

#include "WidgetFixture.h"

#include "Prompt.h"
#include "support/XvfbDisplay.h"

#include <backend/SdlBackend.h>

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <dlfcn.h>
#include <png.h>

#include <filesystem>
#include <iostream>

using flixel::FlxG;

namespace {

// The X screen's pixels as ARGB, read with libX11 loaded at run time (the test programs do
// not link it).
bool grabScreen(int width, int height, std::vector<uint32_t>& out) {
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
        if (Display* display = open(nullptr)) {
            XImage* image = grab(display, DefaultRootWindow(display), 0, 0, unsigned(width),
                                 unsigned(height), AllPlanes, ZPixmap);
            if (image) {
                out.assign(std::size_t(width) * height, 0);
                for (int y = 0; y < height; ++y)
                    for (int x = 0; x < width; ++x)
                        out[std::size_t(y) * width + x] =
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

void savePng(const std::string& path, int width, int height, const std::vector<uint32_t>& argb) {
    std::vector<uint8_t> rgba(argb.size() * 4);
    for (std::size_t i = 0; i < argb.size(); ++i) {
        rgba[i * 4 + 0] = uint8_t(argb[i] >> 16);
        rgba[i * 4 + 1] = uint8_t(argb[i] >> 8);
        rgba[i * 4 + 2] = uint8_t(argb[i]);
        rgba[i * 4 + 3] = 0xFF;
    }
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = png_uint_32(width);
    image.height = png_uint_32(height);
    image.format = PNG_FORMAT_RGBA;
    png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr);
}

using PromptScreenshotTest = WidgetFixture;

TEST_F(PromptScreenshotTest, APromptOnARealWindowShowsTheCentredPanelWithItsText) {
    constexpr int kW = 1280, kH = 720;
    testing_support::XvfbDisplay display(kW, kH);
    if (!display.ok())
        GTEST_SKIP() << display.error();
    auto sdl = backend::createSdlBackend();
    if (!sdl)
        GTEST_SKIP() << "no SDL backend";
    backend::setCurrent(std::move(sdl));
    std::vector<uint32_t> screen;
    {
        auto app = std::make_unique<lime::app::Application>();
        backend::WindowAttributes attributes;
        attributes.width = kW;
        attributes.height = kH;
        attributes.x = 0;
        attributes.y = 0;
        attributes.title = "prompt";
        if (!app->createWindow(attributes))
            GTEST_SKIP() << "no window on the virtual display";
        struct Owner : flixel::FlxState {
            void create() override {
                FlxG::camera->bgColor = 0xFF204060;
                openSubState(std::make_shared<Prompt>(
                    "This action will clear current progress.\n\nProceed?"));
            }
        };
        auto game = std::make_shared<flixel::FlxGame>(kW, kH, flixel::FlxGame::factoryOf<Owner>(),
                                                      60, 60, true, false);
        openfl::Lib::current->addChild(game);
        app->runFrames(10);
        ASSERT_TRUE(grabScreen(kW, kH, screen));
        openfl::Lib::current->removeChild(game);
    }
    backend::setCurrent(backend::createHeadlessBackend());

    const std::string kept =
        (std::filesystem::temp_directory_path() / "bvp-prompt-screenshot.png").string();
    savePng(kept, kW, kH, screen);
    std::cout << "screenshot: " << kept << "\n";

    auto at = [&](int x, int y) { return screen[std::size_t(y) * kW + x]; };
    EXPECT_EQ(at(100, 100), 0xFF204060u);  // the owner's background around it
    EXPECT_EQ(at(500, 300), 0xFF999999u);  // the panel...
    EXPECT_EQ(at(488, 360), 0xFF000000u);  // ...inside its rim
    EXPECT_EQ(at(489, 360), 0xFF000000u);
    EXPECT_EQ(at(490, 360), 0xFF999999u);
    EXPECT_EQ(at(791, 360), 0xFF000000u);
    EXPECT_EQ(at(792, 360), 0xFF204060u);
    EXPECT_EQ(at(488, 283), 0xFF204060u);  // a cut corner
    // The white message on the panel, balanced about the screen's centre line.
    int white = 0, left = kW, right = -1;
    for (int y = 285; y < 435; ++y)
        for (int x = 490; x < 790; ++x)
            if (at(x, y) == 0xFFFFFFFF) {
                ++white;
                left = std::min(left, x);
                right = std::max(right, x);
            }
    EXPECT_GT(white, 100);
    EXPECT_NEAR((left + right) / 2.0, 640, 4);
}

}  // namespace
