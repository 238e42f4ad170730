// Health icons: which image a name finds, the frame size and offsets it gives, smoothing,
// mirroring for the player, and following a tracked sprite.

#include "support/CharacterFixture.h"

#include "HealthIcon.h"

#include <gtest/gtest.h>

namespace {

// Builds HealthIcon over five images of different sizes and both naming forms, "<name>.png" and
// "icon-<name>.png". Each image holds two square frames side by side, so the frame width is half
// the image's: 360 gives 180. The offset is half of what a frame has beyond 150: (180 - 150) / 2 =
// 15, (160 - 150) / 2 = 5 and 0 for 150.
class HealthIconTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        addImage("images/icons/icon-face.png", 300, 150);
        addImage("images/icons/pal.png", 360, 180);
        addImage("images/icons/icon-old.png", 320, 160);
        addImage("images/icons/icon-hero-pixel.png", 300, 150);
        addImage("images/icons/icon-hero.png", 300, 150);
    }
};

// "pal" is found directly, "old" only as icon-old.png, and "nobody" ends at the face. "../pal"
// also gets the face although pal.png exists, and like the others it keeps its asked name in
// getCharacter().
TEST_F(HealthIconTest, NamesFindTheirImageThenTheOlderFormThenTheFace) {
    struct Case {
        const char* name;
        int frameWidth;
        double offset;
    } cases[] = {{"pal", 180, 15}, {"old", 160, 5}, {"nobody", 150, 0}, {"../pal", 150, 0}};
    for (const auto& c : cases) {
        HealthIcon icon(c.name);
        EXPECT_EQ(icon.getCharacter(), c.name);
        EXPECT_EQ(icon.frameWidth, c.frameWidth) << c.name;
        EXPECT_EQ(icon.frameHeight, c.frameWidth) << c.name;
        EXPECT_EQ(icon.numFrames(), 2) << c.name;
        EXPECT_EQ(icon.iconOffsets, (std::array<double, 2>{c.offset, c.offset})) << c.name;
        EXPECT_EQ(icon.offset.x, c.offset) << c.name;
        EXPECT_EQ(icon.offset.y, c.offset) << c.name;
        EXPECT_EQ(icon.animation.name(), c.name);
        EXPECT_EQ(icon.animation.curAnim->frames, (std::vector<int>{0, 1}));
        // A scroll factor of 0 keeps the icon in place on screen while the camera moves.
        EXPECT_EQ(icon.scrollFactor.x, 0);
        EXPECT_EQ(icon.scrollFactor.y, 0);
    }
}

// The setting is read while the icon is built, so it has to be set before each construction.
TEST_F(HealthIconTest, PixelIconsAreNeverSmoothed) {
    for (bool setting : {true, false}) {
        ClientPrefs::globalAntialiasing = setting;
        EXPECT_FALSE(HealthIcon("hero-pixel").antialiasing);
        EXPECT_EQ(HealthIcon("hero").antialiasing, setting);
    }
}

// The mirroring sits on the animation, not on the sprite's own flipX.
TEST_F(HealthIconTest, ThePlayersIconIsMirrored) {
    EXPECT_TRUE(HealthIcon("hero", true).animation.curAnim->flipX);
    EXPECT_FALSE(HealthIcon("hero", false).animation.curAnim->flipX);
}

TEST_F(HealthIconTest, TheSameNameAgainChangesNothing) {
    HealthIcon icon("pal");
    // Frame 1 serves as a marker: loading the image again would start over at frame 0.
    icon.animation.curAnim->setCurFrame(1);
    const auto graphic = icon.graphic;
    icon.changeIcon("pal");
    EXPECT_EQ(icon.graphic, graphic);
    EXPECT_EQ(icon.animation.curAnim->curFrame(), 1);
    icon.changeIcon("old");
    EXPECT_EQ(icon.frameWidth, 160);
    EXPECT_EQ(icon.getCharacter(), "old");

    // An empty name at the start loads nothing at all.
    HealthIcon empty("");
    EXPECT_EQ(empty.graphic, nullptr);
    EXPECT_EQ(empty.animation.curAnim, nullptr);
}

// The call goes through a FlxSprite reference, so the icon's version must be a virtual override.
// Flixel's own calculation would replace the 15 by half of 180 - 240, which is -30.
TEST_F(HealthIconTest, AHitboxUpdateThroughASpriteKeepsTheIconOffsets) {
    // The play state resizes its icons as plain sprites.
    HealthIcon icon("pal");
    flixel::FlxSprite& sprite = icon;
    sprite.setGraphicSize(240);
    sprite.updateHitbox();
    EXPECT_EQ(icon.width, 240);
    EXPECT_EQ(icon.offset.x, 15);
    EXPECT_EQ(icon.offset.y, 15);
}

TEST_F(HealthIconTest, FollowsItsTrackedSprite) {
    flixel::FlxSprite text(100, 200);
    text.makeGraphic(50, 20);
    HealthIcon icon("hero");
    // The icon holds a plain pointer, so the tracked sprite must outlive it; text is declared
    // first and therefore destroyed last. The position changes only in update(): 12 pixels right
    // of the sprite's right edge and 30 above its top.
    icon.sprTracker = &text;
    icon.update(1.0 / 60);
    EXPECT_EQ(icon.x, 100 + 50 + 12);
    EXPECT_EQ(icon.y, 200 - 30);
}

}  // namespace
