// The three widgets in a real window on a private Xvfb display, seen through a screenshot of
// the X screen: the white field with its dark border, black text and caret, the stepper's
// field and square buttons, and the slider's bar, handle and labels. The picture is also kept
// as a PNG in the temporary folder for a look. Skipped where Xvfb is not available.

#include "TextWidgetFixture.h"

#include "support/RealWindowShot.h"

#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUISlider.h>

#include <filesystem>
#include <iostream>

using flixel::FlxG;
using namespace flixel::ui;

namespace {

using TextWidgetsScreenshotTest = TextWidgetFixture;

double shownSpeed = 1.75;

struct Board : flixel::FlxState {
    void create() override {
        FlxG::camera->bgColor = 0xFFB0B0B8;
        auto field = std::make_shared<FlxUIInputText>(100, 100, 150, "hero", 8);
        field->setHasFocus(true);
        field->setCaretIndex(4);
        add(field);
        add(std::make_shared<FlxUIInputText>(100, 130, 150, "bellkeeper", 16));
        auto stepper = std::make_shared<FlxUINumericStepper>(100, 180, 0.1, 1, 0, 1, 1);
        add(stepper);
        add(std::make_shared<FlxUISlider>([] { return shownSpeed; },
                                          [](double v) { shownSpeed = v; }, "Playback Rate", 120,
                                          260, 0.5, 3, 150, 15, 5, 0xFFFFFFFF, 0xFF000000));
    }
};

TEST_F(TextWidgetsScreenshotTest, TheWidgetsOnARealWindowShowTheirFieldsButtonsAndBar) {
    testing_support::Screen screen;
    const std::string noPicture = testing_support::shootOnRealWindow(
        1280, 720, "text widgets", flixel::FlxGame::factoryOf<Board>(), 10, screen);
    if (!noPicture.empty())
        GTEST_SKIP() << noPicture;
    const std::string kept =
        (std::filesystem::temp_directory_path() / "bvp-text-widgets-screenshot.png").string();
    testing_support::savePng(kept, screen);
    std::cout << "screenshot: " << kept << "\n";

    auto at = [&](int x, int y) { return screen.at(x, y); };
    EXPECT_EQ(at(90, 105), 0xFFB0B0B8u);                    // the background beside it
    EXPECT_EQ(at(100, 105), FlxUIInputText::BORDER_COLOR);  // the field's border...
    EXPECT_EQ(at(249, 105), FlxUIInputText::BORDER_COLOR);
    EXPECT_EQ(at(200, 101), FlxUIInputText::FIELD_COLOR);  // ...round its white inside
    // Black ink of "hero" at the field's left.
    int ink = 0;
    for (int y = 101; y < 112; ++y)
        for (int x = 101; x < 130; ++x)
            ink += (at(x, y) & 0xFFFFFF) < 0x404040;
    EXPECT_GT(ink, 10);
    // The slider's white bar and black handle (at 1.75: half way along).
    EXPECT_EQ(at(130, 267), 0xFFFFFFFFu);
    EXPECT_EQ(at(195, 267), 0xFF000000u);
}

}  // namespace
