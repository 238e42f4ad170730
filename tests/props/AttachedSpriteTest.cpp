// The attached sprite: what it copies from its tracker, and where its pictures come from.

#include "support/CharacterFixture.h"

#include "AttachedSprite.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using character_test::numbered;

// Checks a sprite that copies position, scroll factor, angle, alpha and, on request, visibility
// from another sprite, and checks which picture its constructor picks. The copying tests set
// public fields, run update and read the fields back, so a changed tracker shows only after the
// next update. The picture tests register generated images and sheets first, because the size and
// animation are read from the sprite straight after construction. Pictures that share a key differ
// in size, so the frame width tells which one was found.
class AttachedSpriteTest : public CharacterFixture {
protected:
    // A sheet in a named library: frames w x h, one per name, in a row.
    void addLibrarySheet(const std::string& library, const std::string& key,
                         const std::vector<std::string>& names, int w, int h) {
        // The XML places the frames side by side in name order: three names at 40 x 20 give x = 0,
        // 40 and 80.
        std::string xml = "<?xml version=\"1.0\"?>\n<TextureAtlas imagePath=\"x.png\">\n";
        for (std::size_t i = 0; i < names.size(); ++i)
            xml += "<SubTexture name=\"" + names[i] + "\" x=\"" + std::to_string(i * w) +
                   "\" y=\"0\" width=\"" + std::to_string(w) + "\" height=\"" + std::to_string(h) +
                   "\"/>\n";
        xml += "</TextureAtlas>\n";
        // The image is exactly as wide as the frames together, 3 * 40 = 120 in the example, so the
        // last frame ends on its edge. The picture and the XML share one key and differ only in
        // extension.
        addAsset(library, "images/" + key + ".png", atlas_test::solidPng(int(names.size()) * w, h),
                 lime::utils::AssetType::IMAGE);
        addAsset(library, "images/" + key + ".xml", xml);
    }
};

TEST_F(AttachedSpriteTest, WithoutTrackerKeepsItsOwnValues) {
    AttachedSprite sprite;
    sprite.setPosition(12, 34);
    sprite.angle = 15;
    sprite.alpha = 0.3;
    sprite.update(1.0 / 60);
    EXPECT_DOUBLE_EQ(sprite.x, 12);
    EXPECT_DOUBLE_EQ(sprite.y, 34);
    EXPECT_DOUBLE_EQ(sprite.angle, 15);
    EXPECT_DOUBLE_EQ(sprite.alpha, 0.3);
    // Flixel's own default is a scroll factor of 1, so zero has to come from the sprite itself. It
    // then stays put on screen while the camera moves.
    EXPECT_DOUBLE_EQ(sprite.scrollFactor.x, 0);
    EXPECT_DOUBLE_EQ(sprite.scrollFactor.y, 0);
    EXPECT_EQ(sprite.numFrames(), 0);
}

TEST_F(AttachedSpriteTest, FollowsTrackerWithOffsetsAndFactors) {
    auto tracker = std::make_shared<flixel::FlxSprite>(100, 200);
    tracker->scrollFactor.set(0.5, 0.25);
    tracker->angle = 30;
    tracker->alpha = 0.8;
    AttachedSprite sprite;
    sprite.sprTracker = tracker;
    sprite.xAdd = -10;
    sprite.yAdd = 5;
    sprite.angleAdd = 90;
    sprite.alphaMult = 0.5;
    sprite.update(1.0 / 60);
    // The offsets are added to the tracker's position: 100 - 10 = 90 and 200 + 5 = 205.
    EXPECT_DOUBLE_EQ(sprite.x, 90);
    EXPECT_DOUBLE_EQ(sprite.y, 205);
    EXPECT_DOUBLE_EQ(sprite.scrollFactor.x, 0.5);
    EXPECT_DOUBLE_EQ(sprite.scrollFactor.y, 0.25);
    EXPECT_DOUBLE_EQ(sprite.angle, 120);
    // Alpha is multiplied rather than added to, 0.8 * 0.5 = 0.4, and compared with a tolerance
    // because the product is a rounded double.
    EXPECT_NEAR(sprite.alpha, 0.4, 1e-9);

    // Switched-off copies leave the sprite's own values alone.
    sprite.copyAngle = false;
    sprite.copyAlpha = false;
    sprite.angle = 7;
    sprite.alpha = 0.9;
    // The tracker moves to fresh values so that a copy still taking place would show, as 45 + 90 =
    // 135 and 0.1 * 0.5 = 0.05.
    tracker->angle = 45;
    tracker->alpha = 0.1;
    sprite.update(1.0 / 60);
    EXPECT_DOUBLE_EQ(sprite.angle, 7);
    EXPECT_DOUBLE_EQ(sprite.alpha, 0.9);
}

TEST_F(AttachedSpriteTest, HiddenTrackerHidesItOnlyWithCopyVisible) {
    auto tracker = std::make_shared<flixel::FlxSprite>();
    tracker->visible = false;
    AttachedSprite sprite;
    sprite.sprTracker = tracker;
    sprite.update(1.0 / 60);
    EXPECT_TRUE(sprite.visible);
    sprite.copyVisible = true;
    sprite.update(1.0 / 60);
    EXPECT_FALSE(sprite.visible);
    // Showing the tracker again proves that the flag is copied in both directions, not merely used
    // to hide.
    tracker->visible = true;
    sprite.update(1.0 / 60);
    EXPECT_TRUE(sprite.visible);
}

TEST_F(AttachedSpriteTest, PlainImageIgnoresLibraryAnimatedFormHonoursIt) {
    addImage("images/deco.png", 30, 10);
    addLibrarySheet("week9", "deco", numbered("glow", 3), 40, 20);

    AttachedSprite plain("deco", std::nullopt, "week9");
    EXPECT_EQ(plain.frameWidth, 30);
    EXPECT_EQ(plain.frameHeight, 10);
    EXPECT_EQ(plain.animation.count(), 0);

    // With the last argument true the library name counts, and the prefix "glow" becomes a looping
    // "idle" of three frames.
    AttachedSprite animated("deco", "glow", "week9", true);
    EXPECT_EQ(animated.frameWidth, 40);
    EXPECT_EQ(animated.frameHeight, 20);
    ASSERT_NE(animated.animation.curAnim, nullptr);
    EXPECT_EQ(animated.animation.name(), "idle");
    EXPECT_EQ(animated.animation.curAnim->numFrames(), 3);
    EXPECT_TRUE(animated.animation.curAnim->looped);
}

TEST_F(AttachedSpriteTest, PlainImageSearchesCurrentLevelFirst) {
    addImage("images/deco.png", 30, 10);
    addAsset("week9", "images/deco.png", atlas_test::solidPng(8, 6), lime::utils::AssetType::IMAGE);
    // The level is set before construction because the constructor does the search. Width 8 then
    // means the level's picture won over the 30 wide one.
    Paths::currentLevel = "week9";
    AttachedSprite sprite("deco");
    EXPECT_EQ(sprite.frameWidth, 8);
}

TEST_F(AttachedSpriteTest, TakesGlobalAntialiasing) {
    for (bool on : {true, false}) {
        ClientPrefs::globalAntialiasing = on;
        EXPECT_EQ(AttachedSprite().antialiasing, on);
    }
}

}  // namespace
