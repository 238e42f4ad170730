// The three widgets in a real window on a private Xvfb display, seen through a screenshot of
// the X screen: the white field with its dark border, black text and caret, the stepper's
// field and square buttons, and the slider's bar, handle and labels. The picture is also kept
// as a PNG in the temporary folder for a look. And typing through the X server (xdotool) into
// a field the mouse clicked. Skipped where Xvfb or xdotool is not available.

#include "TextWidgetFixture.h"

#include "support/ChildProcess.h"
#include "support/RealWindowShot.h"

#include <flixel/ui/FlxUIInputText.h>
#include <flixel/ui/FlxUINumericStepper.h>
#include <flixel/ui/FlxUISlider.h>

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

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

// The field on the real window, as the keys typed through the X server left it frame by frame.
std::shared_ptr<FlxUIInputText> typedInto;

struct TypingBoard : flixel::FlxState {
    void create() override {
        typedInto = std::make_shared<FlxUIInputText>(100, 100, 150, "", 8);
        add(typedInto);
    }
    void destroy() override {
        typedInto.reset();
        flixel::FlxState::destroy();
    }
};

TEST_F(TextWidgetsScreenshotTest, KeysTypedOnARealWindowGoInOnlyWhileTheFieldHasTheFocus) {
    const std::string xdotool = "/usr/bin/xdotool";
    if (!std::filesystem::exists(xdotool))
        GTEST_SKIP() << "no xdotool";
    auto run = [&](std::vector<std::string> args) {
        testing_support::ChildOptions options;
        options.args = std::move(args);
        options.timeout = std::chrono::milliseconds(10000);
        testing_support::runChild(xdotool, options);
    };
    int frame = 0;
    std::string beforeClick, afterTyping;
    bool focused = false;
    auto step = [&] {
        ++frame;
        if (!typedInto)
            return false;
        if (frame == 5)
            run({"mousemove", "110", "105", "type", "zz"});  // no focus yet: nothing goes in
        if (frame == 15) {
            beforeClick = typedInto->text();
            run({"click", "1"});
        }
        if (frame == 25) {
            focused = typedInto->hasFocus();
            run({"type", "ab9"});
            run({"key", "BackSpace", "Left", "x"});
        }
        if (frame == 40) {
            afterTyping = typedInto->text();
            return true;
        }
        return false;
    };
    testing_support::Screen screen;
    const std::string noPicture = testing_support::shootOnRealWindow(
        640, 480, "typing", flixel::FlxGame::factoryOf<TypingBoard>(), step, 60, screen);
    if (!noPicture.empty())
        GTEST_SKIP() << noPicture;
    EXPECT_EQ(beforeClick, "");
    EXPECT_TRUE(focused);
    EXPECT_EQ(afterTyping, "axb");
}

}  // namespace
