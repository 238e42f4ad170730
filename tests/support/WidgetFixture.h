#pragma once
// The build's fonts and default library (with the button skin) as start-up registers them,
// a game on the headless backend when a test needs frames, and small helpers to read the
// picture back and to move and click the mouse.

#include "ManifestResources.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <Dynamic.h>
#include <backend/Backend.h>
#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <lime/utils/Assets.h>
#include <openfl/display/BitmapData.h>
#include <openfl/text/Font.h>
#include <openfl/text/GlyphCache.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class WidgetFixture : public testing_support::GameTest {
protected:
    void SetUp() override {
        useGameSize();
        Dynamic config = Dynamic::object();
        config.set("rootPath", std::string(BVP_ASSET_ROOT));
        ManifestResources::init(config);
        ASSERT_NE(lime::utils::Assets::loadLibrary("default"), nullptr);
    }
    void TearDown() override { game.reset(); }

    // A game whose first state runs `build` in its create.
    void startGame(std::function<void(flixel::FlxState&)> build,
                   backend::HeadlessDrawing drawing = backend::HeadlessDrawing::Offscreen) {
        struct Built : flixel::FlxState {
            std::function<void(flixel::FlxState&)> build;
            void create() override { build(*this); }
        };
        game = std::make_unique<HeadlessGame>(
            [build] {
                auto state = std::make_shared<Built>();
                state->build = build;
                return std::shared_ptr<flixel::FlxState>(state);
            },
            1280, 720, drawing);
        game->frames(1);
    }

    void send(backend::EventType type, double x = 0, double y = 0) {
        backend::Event event;
        event.type = type;
        event.x = x;
        event.y = y;
        event.button = 0;
        game->backend->inject(event);
        game->frames(1);
    }
    void moveTo(double x, double y) { send(backend::EventType::MouseMove, x, y); }
    void press() { send(backend::EventType::MouseDown); }
    void release() { send(backend::EventType::MouseUp); }

    std::unique_ptr<HeadlessGame> game;
};

// The window's pixels after the last frame.
struct ScreenPixels {
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    explicit ScreenPixels(HeadlessGame& g) {
        EXPECT_TRUE(g.backend->renderer().readPixels(nullptr, w, h, px));
    }
    uint32_t at(int x, int y) const { return px[std::size_t(y) * w + x]; }
};

// A pixel of a glyph (at least half covered), as text draws it.
inline bool isInk(uint32_t argb) {
    return (argb >> 24) >= 128;
}

// How many pixels of a bitmap region satisfy `test`.
inline int countPixels(const openfl::display::BitmapData& bitmap,
                       const std::function<bool(uint32_t)>& test, int x0 = 0, int y0 = 0,
                       int x1 = -1, int y1 = -1) {
    if (x1 < 0)
        x1 = bitmap.width();
    if (y1 < 0)
        y1 = bitmap.height();
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            if (test(bitmap.getPixel32(x, y)))
                ++n;
    return n;
}
