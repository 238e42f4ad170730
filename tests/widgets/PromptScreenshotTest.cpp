// The prompt in a real window on a private Xvfb display, seen through a screenshot of the X
// screen itself: the centred grey panel with its black rim and its white message. The picture
// is also kept as a PNG in the temporary folder for a look. Skipped where Xvfb (or a window on
// it) is not available.

#include "WidgetFixture.h"

#include "Prompt.h"
#include "support/ScreenGrab.h"
#include "support/XvfbDisplay.h"

#include <backend/SdlBackend.h>

#include <filesystem>
#include <iostream>

using flixel::FlxG;

namespace {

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
    testing_support::Screen screen;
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
        ASSERT_TRUE(testing_support::grabScreen(kW, kH, screen));
        openfl::Lib::current->removeChild(game);
    }
    backend::setCurrent(backend::createHeadlessBackend());

    const std::string kept =
        (std::filesystem::temp_directory_path() / "bvp-prompt-screenshot.png").string();
    testing_support::savePng(kept, screen);
    std::cout << "screenshot: " << kept << "\n";

    auto at = [&](int x, int y) { return screen.at(x, y); };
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
