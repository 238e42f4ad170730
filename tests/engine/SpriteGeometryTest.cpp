// Hitbox, graphic size and centring of sprites, and graphics shared through the cache.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/graphics/FlxGraphic.h>

#include <gtest/gtest.h>

using flixel::FlxG;
using flixel::FlxSprite;

namespace {

class SpriteGeometryTest : public testing_support::GameTest {
protected:
    // Built afresh for each test before its body runs; the 1280 x 720 in the centring test is this
    // game's size. A member initializer needs braces here, as parentheses are not allowed.
    HeadlessGame game{[] { return std::make_shared<flixel::FlxState>(); }};
};

TEST_F(SpriteGeometryTest, UpdateHitboxTakesTheScaledFrameAndCentresTheOffset) {
    FlxSprite s;
    s.makeGraphic(100, 50, 0xFFFFFFFF);
    EXPECT_EQ(s.frameWidth, 100);
    EXPECT_EQ(s.width, 100);
    EXPECT_EQ(s.origin, (flixel::math::FlxPoint{50, 25}));
    s.scale.set(2, -3);
    EXPECT_EQ(s.width, 100);  // scale alone leaves the hitbox
    // The hitbox ignores the sign of the scale: 100 * 2 by 50 * 3. The offset is half of frame
    // size minus hitbox: (100 - 200) / 2 and (50 - 150) / 2 are both -50.
    s.updateHitbox();
    EXPECT_EQ(s.width, 200);
    EXPECT_EQ(s.height, 150);
    EXPECT_EQ(s.offset, (flixel::math::FlxPoint{-50, -50}));
    EXPECT_EQ(s.origin, (flixel::math::FlxPoint{50, 25}));
}

TEST_F(SpriteGeometryTest, SetGraphicSizeKeepsTheAspectForAMissingSide) {
    // A side of 0 takes over the other side's scale: 300 / 100 = 3 goes to both. When both are
    // given each scales alone, so 200 x 200 stretches the picture by 2 and 4.
    struct Case {
        double w, h, sx, sy;
    } cases[] = {{300, 0, 3, 3}, {0, 100, 2, 2}, {200, 200, 2, 4}, {50, 25, 0.5, 0.5}};
    for (const auto& c : cases) {
        FlxSprite s;
        s.makeGraphic(100, 50);
        s.setGraphicSize(c.w, c.h);
        EXPECT_DOUBLE_EQ(s.scale.x, c.sx) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(s.scale.y, c.sy) << c.w << "x" << c.h;
        EXPECT_EQ(s.width, 100);  // the hitbox waits for updateHitbox
    }
    FlxSprite s;
    s.makeGraphic(100, 50);
    // With both sides missing there is nothing to scale by, and the scale stays at 1.
    s.setGraphicSize(0, 0);
    EXPECT_EQ(s.scale, (flixel::math::FlxPoint{1, 1}));
}

TEST_F(SpriteGeometryTest, ScreenCenterUsesTheHitboxAndTheGameSize) {
    FlxSprite s(7, 9);
    s.makeGraphic(200, 100);
    s.screenCenter(flixel::util::FlxAxes::X);
    EXPECT_EQ(s.x, (1280 - 200) / 2.0);
    EXPECT_EQ(s.y, 9);
    // The height is left out, so 400 / 200 = 2 applies to both sides. Without the updateHitbox
    // that follows, centring would still work with 200 x 100.
    s.setGraphicSize(400);
    s.updateHitbox();
    s.screenCenter();
    EXPECT_EQ(s.x, (1280 - 400) / 2.0);
    EXPECT_EQ(s.y, (720 - 200) / 2.0);
}

TEST_F(SpriteGeometryTest, SolidGraphicsAreSharedUnlessUnique) {
    FlxSprite a, b, c;
    a.makeGraphic(8, 8, 0xFF00FF00);
    b.makeGraphic(8, 8, 0xFF00FF00);
    c.makeGraphic(8, 8, 0xFF00FF00, true);
    // Equal size and colour give a and b one graphic between them; the extra true gives c its own.
    EXPECT_EQ(a.graphic, b.graphic);
    EXPECT_NE(a.graphic, c.graphic);
    ASSERT_NE(a.pixels(), nullptr);
    EXPECT_EQ(a.pixels()->getPixel32(3, 3), 0xFF00FF00u);
}

TEST_F(SpriteGeometryTest, DestroyingAGraphicLeavesItsSpritesValid) {
    FlxSprite s;
    s.makeGraphic(4, 4, 0xFFFF0000);
    auto graphic = s.graphic;
    // Copied, because the graphic is let go below and the cache is asked for the key once more
    // after that.
    const std::string key = graphic->key;
    ASSERT_TRUE(FlxG::bitmap.checkCache(key));
    graphic->destroy();
    graphic.reset();
    EXPECT_FALSE(FlxG::bitmap.checkCache(key));
    ASSERT_NE(s.pixels(), nullptr);
    EXPECT_EQ(s.pixels()->getPixel32(0, 0), 0xFFFF0000u);
    s.draw();  // still drawable

    // A state switch clears what is not persistent.
    FlxSprite kept;
    kept.makeGraphic(5, 5, 0xFF0000FF);
    kept.graphic->persist = true;
    FlxSprite dropped;
    dropped.makeGraphic(6, 6, 0xFF0000FF);
    // Both sprites still hold their graphics, so it is the persist flag, not a lack of users, that
    // decides which key stays in the cache.
    FlxG::switchState(std::make_shared<flixel::FlxState>());
    game.frames(1);
    EXPECT_TRUE(FlxG::bitmap.checkCache(kept.graphic->key));
    EXPECT_FALSE(FlxG::bitmap.checkCache(dropped.graphic->key));
}

TEST_F(SpriteGeometryTest, EmptyFramesMakeAnEmptySprite) {
    FlxSprite s;
    // Null frames and, further down, a null graphic must leave a sprite that is empty but can
    // still be used, draw() included.
    s.setFrames(nullptr);
    EXPECT_EQ(s.frameWidth, 0);
    EXPECT_EQ(s.pixels(), nullptr);
    s.draw();
    s.loadGraphic(std::shared_ptr<flixel::graphics::FlxGraphic>());
    EXPECT_EQ(s.frame, nullptr);
}

}  // namespace
