// Whole frames drawn offscreen: sprites through cameras, scaled into the window with bars.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <render/SoftwareRenderer.h>

#include <gtest/gtest.h>

using flixel::FlxG;
using flixel::FlxSprite;

namespace {

class SpriteState : public flixel::FlxState {
public:
    std::shared_ptr<FlxSprite> sprite;
    void create() override {
        FlxG::camera->bgColor = 0xFF202020;
        sprite = std::make_shared<FlxSprite>(100, 50);
        sprite->makeGraphic(10, 10, 0xFFFF0000);
        add(sprite);
    }
};

struct Screen {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    explicit Screen(HeadlessGame& g) {
        EXPECT_TRUE(g.backend->renderer().readPixels(nullptr, w, h, px));
    }
    uint32_t at(int x, int y) const { return px[size_t(y) * w + x]; }
};

constexpr uint32_t kRed = 0xFFFF0000, kBack = 0xFF202020, kBar = 0xFF000000;

using DrawingTest = testing_support::GameTest;

TEST_F(DrawingTest, ASpriteLandsWhereItIsInTheWindow) {
    HeadlessGame g([] { return std::make_shared<SpriteState>(); }, 1280, 720,
                   backend::HeadlessDrawing::Offscreen);
    g.frames(1);
    Screen s(g);
    ASSERT_EQ(s.w, 1280);
    EXPECT_EQ(s.at(100, 50), kRed);
    EXPECT_EQ(s.at(109, 59), kRed);
    EXPECT_EQ(s.at(110, 55), kBack);
    EXPECT_EQ(s.at(99, 50), kBack);

    // Scroll, scroll factor and zoom about the centre.
    auto& state = static_cast<SpriteState&>(*FlxG::state);
    FlxG::camera->scroll.set(50, 0);
    g.frames(1);
    EXPECT_EQ(Screen(g).at(55, 50), kRed);
    state.sprite->scrollFactor.set(0, 0);
    g.frames(1);
    EXPECT_EQ(Screen(g).at(105, 55), kRed);
    FlxG::camera->zoom = 2;  // about the centre (640, 360)
    state.sprite->x = 600;
    state.sprite->y = 350;
    g.frames(1);
    Screen near(g);
    EXPECT_EQ(near.at(560, 340), kRed);
    EXPECT_EQ(near.at(579, 359), kRed);
    EXPECT_EQ(near.at(580, 360), kBack);
}

TEST_F(DrawingTest, TheGameIsScaledIntoTheWindowWithBlackBars) {
    // A 1280 x 1000 window shows the 1280 x 720 game at 1:1 between two 140-pixel bars; a
    // 1920 x 1200 window at 1.5x between 60-pixel bars.
    struct Case {
        int w, h;
        double scale;
        int barY;
    } cases[] = {{1280, 1000, 1.0, 140}, {1920, 1200, 1.5, 60}};
    for (const auto& c : cases) {
        HeadlessGame g([] { return std::make_shared<SpriteState>(); }, 1280, 720,
                       backend::HeadlessDrawing::Offscreen, c.w, c.h);
        g.frames(1);
        Screen s(g);
        ASSERT_EQ(s.h, c.h);
        EXPECT_EQ(s.at(5, c.barY - 1), kBar);
        EXPECT_EQ(s.at(5, c.barY), kBack);
        EXPECT_EQ(s.at(5, c.h - c.barY - 1), kBack);
        EXPECT_EQ(s.at(5, c.h - c.barY), kBar);
        const int sx = int(100 * c.scale), sy = c.barY + int(50 * c.scale);
        EXPECT_EQ(s.at(sx, sy), kRed);
        EXPECT_EQ(s.at(sx + int(10 * c.scale) - 1, sy + int(10 * c.scale) - 1), kRed);
        EXPECT_EQ(s.at(sx + int(10 * c.scale), sy), kBack);
    }
}

TEST_F(DrawingTest, CamerasStackInListOrderAndObjectsPickTheirCameras) {
    HeadlessGame g([] { return std::make_shared<SpriteState>(); }, 1280, 720,
                   backend::HeadlessDrawing::Offscreen);
    auto hud = std::make_shared<flixel::FlxCamera>();
    hud->bgColor = 0;  // transparent: the game camera shows through
    FlxG::cameras.add(hud, false);
    auto label = std::make_shared<FlxSprite>(300, 300);
    label->makeGraphic(20, 20, 0xFF00FF00);
    label->cameras = {hud};
    FlxG::state->add(label);
    hud->scroll.set(1000, 1000);  // the HUD's own scroll moves only its objects
    FlxG::camera->scroll.set(0, 0);
    hud->scroll.set(0, 0);
    g.frames(1);
    Screen s(g);
    EXPECT_EQ(s.at(100, 50), kRed);
    EXPECT_EQ(s.at(310, 310), 0xFF00FF00u);
    EXPECT_EQ(s.at(600, 600), kBack);

    // A fade on the top camera covers everything under it.
    hud->fade(0xFF0000FF, 0);
    g.frames(2);
    EXPECT_EQ(Screen(g).at(100, 50), 0xFF0000FFu);

    // Consecutive quads of one texture go to the renderer in one call.
    hud->stopFX();
    for (int i = 0; i < 10; ++i) {
        auto extra = std::make_shared<FlxSprite>(i * 20, 400);
        extra->makeGraphic(10, 10, 0xFFFF0000);
        FlxG::state->add(extra);
    }
    auto& renderer = static_cast<render::SoftwareRenderer&>(g.backend->renderer());
    // Through the canvases, so each camera's picture is composed with a call of its own.
    flixel::FlxCamera::forceCanvas = true;
    const auto calls = renderer.drawCalls;
    g.frames(1);
    flixel::FlxCamera::forceCanvas = false;
    // game camera: one run of 11 red quads; HUD: the label; composition: two cameras.
    EXPECT_EQ(renderer.drawCalls - calls, 4u);
}

TEST_F(DrawingTest, TrimmedRotatedFramesShowUprightInTheirUntrimmedFrame) {
    HeadlessGame g([] { return std::make_shared<SpriteState>(); }, 1280, 720,
                   backend::HeadlessDrawing::Offscreen);
    // A 3 x 2 picture (top row red, green, blue; bottom row white) stored turned clockwise.
    constexpr uint32_t R = 0xFFFF0000, G = 0xFF00FF00, B = 0xFF0000FF, W = 0xFFFFFFFF;
    auto bitmap = std::make_shared<openfl::display::BitmapData>(
        2, 3, std::vector<uint32_t>{W, R, W, G, W, B});
    auto graphic = flixel::graphics::FlxGraphic::fromBitmapData(bitmap);
    auto frames = std::make_shared<flixel::graphics::frames::FlxFramesCollection>(graphic);
    frames->addFrame("turned0000", {0, 0, 2, 3}, {1, 1}, {5, 4}, true);
    auto sprite = std::make_shared<FlxSprite>(10, 10);
    sprite->setFrames(frames);
    EXPECT_EQ(sprite->frameWidth, 5);
    EXPECT_EQ(sprite->frameHeight, 4);
    FlxG::state->add(sprite);
    g.frames(1);
    Screen s(g);
    EXPECT_EQ(s.at(11, 11), R);
    EXPECT_EQ(s.at(12, 11), G);
    EXPECT_EQ(s.at(13, 11), B);
    EXPECT_EQ(s.at(12, 12), W);
    EXPECT_EQ(s.at(10, 10), kBack);
    EXPECT_EQ(s.at(14, 11), kBack);

    // Mirroring happens inside the untrimmed frame; the clip rectangle cuts in frame pixels.
    sprite->flipX = true;
    sprite->clipRect = flixel::math::FlxRect(0, 0, 5, 2);
    g.frames(1);
    Screen m(g);
    EXPECT_EQ(m.at(13, 11), R);
    EXPECT_EQ(m.at(11, 11), B);
    EXPECT_EQ(m.at(12, 12), kBack);
}

}  // namespace
