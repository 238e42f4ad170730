// The dominant colour of a sprite's first frame area.

#include "CoolUtil.h"

#include <flixel/FlxSprite.h>
#include <openfl/display/BitmapData.h>

#include <gtest/gtest.h>

namespace {

using openfl::display::BitmapData;

// A sprite over the bitmap, cut into frames frameWidth wide when it is given.
std::unique_ptr<flixel::FlxSprite> spriteOf(std::shared_ptr<BitmapData> bitmap,
                                            int frameWidth = 0) {
    auto sprite = std::make_unique<flixel::FlxSprite>();
    // A width of 0 leaves the bitmap as one frame. Otherwise each frame has the full bitmap
    // height, so the frames lie in a single row.
    sprite->loadGraphic(bitmap, frameWidth > 0, frameWidth, frameWidth > 0 ? bitmap->height() : 0,
                        true);
    return sprite;
}

TEST(DominantColorTest, OpaqueBlackNeverWins) {
    auto bitmap = std::make_shared<BitmapData>(5, 4, true, 0x00000000);
    int painted = 0;
    // The first two rows become red and the last two black, 10 pixels each. With equal counts, red
    // wins because opaque black is left out of the contest.
    for (int y = 0; y < 4; ++y) {
        for (int x = 0; x < 5; ++x, ++painted) {
            if (painted < 10) {
                bitmap->setPixel32(x, y, 0xFFFF0000);
            } else {
                bitmap->setPixel32(x, y, 0xFF000000);
            }
        }
    }
    // The result is a signed 32-bit ARGB value, so the expected colours are cast to match.
    EXPECT_EQ(CoolUtil::dominantColor(*spriteOf(bitmap)), std::int32_t(0xFFFF0000));
}

TEST(DominantColorTest, TransparentSpriteGivesOpaqueBlack) {
    auto bitmap = std::make_shared<BitmapData>(6, 6, true, 0x00000000);
    // -16777216 is 0xFF000000. Fully clear pixels of colour 0 don't count, which leaves this
    // fallback.
    EXPECT_EQ(CoolUtil::dominantColor(*spriteOf(bitmap)), -16777216);
}

TEST(DominantColorTest, TransparentColouredPixelsCount) {
    // Three clear pixels with a colour outnumber one green pixel, and the winner keeps its alpha
    // of 0.
    auto bitmap = std::make_shared<BitmapData>(4, 1, true, 0x00112233);
    bitmap->setPixel32(0, 0, 0xFF00FF00);
    EXPECT_EQ(CoolUtil::dominantColor(*spriteOf(bitmap)), std::int32_t(0x00112233));
}

TEST(DominantColorTest, OnlyTheFirstFrameAreaIsRead) {
    // Two frames of 2 x 2: the left one green, the right one (more pixels of blue) ignored.
    auto bitmap = std::make_shared<BitmapData>(4, 2, true, 0xFF0000FF);
    // The left frame gets 3 green pixels and 1 blue. Over the whole bitmap blue would win by 5 to
    // 3, so reading too far shows up in the result.
    bitmap->setPixel32(0, 0, 0xFF00FF00);
    bitmap->setPixel32(1, 1, 0xFF00FF00);
    bitmap->setPixel32(1, 0, 0xFF00FF00);
    auto sprite = spriteOf(bitmap, 2);
    // If the bitmap had not been cut, the colour check would be testing something else.
    ASSERT_EQ(sprite->frameWidth, 2);
    EXPECT_EQ(CoolUtil::dominantColor(*sprite), std::int32_t(0xFF00FF00));
}

TEST(DominantColorTest, SpriteWithoutGraphicGivesOpaqueBlack) {
    flixel::FlxSprite sprite;
    // No bitmap gives the same fallback as one with nothing to count.
    EXPECT_EQ(CoolUtil::dominantColor(sprite), -16777216);
}

}  // namespace
