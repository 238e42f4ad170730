// The text button: its skin and label, and a click (the left button released over it after a
// press over it) seen through its cameras — a scrolled default camera and a screen-fixed one
// placed elsewhere on the game area.

#include "support/WidgetFixture.h"

#include <flixel/FlxCamera.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/ui/FlxButton.h>

using flixel::FlxCamera;
using flixel::FlxG;
using flixel::ui::FlxButton;

namespace {

using FlxButtonTest = WidgetFixture;

TEST_F(FlxButtonTest, ShowsItsSkinWithTheLabelCentred) {
    std::shared_ptr<FlxButton> button;
    startGame([&](flixel::FlxState& state) {
        FlxG::camera->bgColor = 0xFF000000;
        button = std::make_shared<FlxButton>(100, 100, "CANCEL");
        state.add(button);
    });
    EXPECT_EQ(button->width, FlxButton::SKIN_WIDTH);
    EXPECT_EQ(button->height, FlxButton::SKIN_HEIGHT);
    EXPECT_EQ(button->numFrames(), 3);
    EXPECT_EQ(button->text(), "CANCEL");
    EXPECT_EQ(button->label->width, FlxButton::SKIN_WIDTH);
    EXPECT_EQ(button->label->alignment(), flixel::text::FlxTextAlign::CENTER);
    EXPECT_EQ(button->scrollFactor.x, 0);

    ScreenPixels screen(*game);
    // The skin fills the button's box (its rounded corners aside) and nothing outside it.
    EXPECT_NE(screen.at(140, 101), 0xFF000000u);
    EXPECT_NE(screen.at(101, 110), 0xFF000000u);
    EXPECT_EQ(screen.at(99, 110), 0xFF000000u);
    EXPECT_EQ(screen.at(180, 110), 0xFF000000u);
    // The label's dark ink sits in the middle, as far from the left edge as from the right.
    int left = 1000, right = -1, top = 1000, bottom = -1;
    // (Inside the skin's dark rim.)
    for (int y = 102; y < 118; ++y)
        for (int x = 102; x < 178; ++x) {
            const uint32_t p = screen.at(x, y);
            if (((p >> 16) & 0xFF) < 0x80) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
        }
    ASSERT_GE(right, left);
    EXPECT_NEAR((left - 100) - (179 - right), 0, 3);
    EXPECT_NEAR((top - 100) - (119 - bottom), 0, 3);
}

TEST_F(FlxButtonTest, AClickIsAReleaseOverTheButtonAfterAPressOnIt) {
    std::shared_ptr<FlxButton> fixed, world;
    int fixedClicks = 0, worldClicks = 0;
    startGame([&](flixel::FlxState& state) {
        // The default camera scrolls; the fixed button ignores it, the world one moves with it.
        FlxG::camera->scroll.set(500, 300);
        fixed = std::make_shared<FlxButton>(100, 100, "OK", [&] { ++fixedClicks; });
        world = std::make_shared<FlxButton>(600, 500, "W", [&] { ++worldClicks; });
        world->scrollFactor.set(1, 1);
        state.add(fixed);
        state.add(world);
    });

    moveTo(110, 110);
    EXPECT_EQ(fixed->status(), FlxButton::HIGHLIGHT);
    EXPECT_EQ(world->status(), FlxButton::NORMAL);
    press();
    EXPECT_EQ(fixed->status(), FlxButton::PRESSED);
    EXPECT_EQ(fixedClicks, 0);
    release();
    EXPECT_EQ(fixedClicks, 1);
    EXPECT_EQ(fixed->status(), FlxButton::HIGHLIGHT);
    game->frames(3);
    EXPECT_EQ(fixedClicks, 1);

    // Pressed outside and released over it: no click. Pressed on it, released elsewhere: none.
    moveTo(50, 50);
    press();
    moveTo(110, 110);
    EXPECT_NE(fixed->status(), FlxButton::PRESSED);
    release();
    press();
    moveTo(50, 50);
    EXPECT_EQ(fixed->status(), FlxButton::NORMAL);
    release();
    EXPECT_EQ(fixedClicks, 1);

    // The world button shows at (600 - 500, 500 - 300) = (100, 200) on screen.
    moveTo(105, 205);
    press();
    release();
    EXPECT_EQ(worldClicks, 1);
    EXPECT_EQ(fixedClicks, 1);
}

TEST_F(FlxButtonTest, WorksOnAScreenFixedCameraOfItsOwn) {
    std::shared_ptr<FlxButton> button;
    std::shared_ptr<FlxCamera> hud;
    int clicks = 0;
    startGame([&](flixel::FlxState& state) {
        FlxG::camera->scroll.set(-300, 40);
        // A camera over the right half of the game area, scrolled too.
        hud = std::make_shared<FlxCamera>(640, 0, 640, 720);
        hud->scroll.set(1000, 1000);
        hud->bgColor = 0;
        FlxG::cameras.add(hud, false);
        button = std::make_shared<FlxButton>(20, 30, "HUD", [&] { ++clicks; });
        button->cameras = {hud};
        state.add(button);
    });
    // On the default camera's spot nothing happens; on the hud's it clicks.
    moveTo(25, 35);
    press();
    release();
    EXPECT_EQ(clicks, 0);
    moveTo(640 + 25, 35);
    EXPECT_EQ(button->status(), FlxButton::HIGHLIGHT);
    press();
    release();
    EXPECT_EQ(clicks, 1);
    // And it is drawn there.
    ScreenPixels screen(*game);
    EXPECT_NE(screen.at(640 + 60, 31), screen.at(640 + 60, 60));
}

}  // namespace

TEST_F(FlxButtonTest, AResizedButtonClicksInItsNewBoxAndItsLabelFollowsTheOffsets) {
    std::shared_ptr<FlxButton> button;
    int clicks = 0;
    startGame([&](flixel::FlxState& state) {
        button = std::make_shared<FlxButton>(300, 300, "+", [&] { ++clicks; });
        button->setGraphicSize(button->height, button->height);
        button->updateHitbox();
        for (auto& offset : button->labelOffsets)
            offset.set(-30, 0);
        state.add(button);
    });
    EXPECT_EQ(button->width, 20);
    EXPECT_EQ(button->label->width, FlxButton::SKIN_WIDTH);  // the label's field stays
    EXPECT_EQ(button->label->x, 270);
    EXPECT_EQ(button->label->y, 300);
    moveTo(330, 310);  // inside the old 80-pixel box, outside the new one
    press();
    release();
    EXPECT_EQ(clicks, 0);
    moveTo(315, 310);
    press();
    EXPECT_EQ(button->label->y, 300);  // pressed: the same offset
    release();
    EXPECT_EQ(clicks, 1);
}
