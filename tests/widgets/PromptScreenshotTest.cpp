// The prompt in a real window on a private Xvfb display, seen through a screenshot of the X
// screen itself: the centred grey panel with its black rim and its white message. The picture
// is also kept as a PNG in the temporary folder for a look. Skipped where Xvfb (or a window on
// it) is not available.

#include "support/WidgetFixture.h"

#include "Prompt.h"
#include "support/RealWindowShot.h"

#include <backend/SdlBackend.h>

#include <filesystem>
#include <iostream>

using flixel::FlxG;

namespace {

using PromptScreenshotTest = WidgetFixture;

TEST_F(PromptScreenshotTest, APromptOnARealWindowShowsTheCentredPanelWithItsText) {
    constexpr int kW = 1280, kH = 720;
    struct Owner : flixel::FlxState {
        void create() override {
            FlxG::camera->bgColor = 0xFF204060;
            openSubState(
                std::make_shared<Prompt>("This action will clear current progress.\n\nProceed?"));
        }
    };
    testing_support::Screen screen;
    const std::string noPicture = testing_support::shootOnRealWindow(
        kW, kH, "prompt", flixel::FlxGame::factoryOf<Owner>(), 10, screen);
    if (!noPicture.empty())
        GTEST_SKIP() << noPicture;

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
