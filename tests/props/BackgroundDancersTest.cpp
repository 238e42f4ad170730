// The coach dancers and the retro crowd over small fixture sheets: the frames each side uses,
// forced alternation, and the crowd's two moods.

#include "support/CharacterFixture.h"

#include "BackgroundDancer.h"
#include "BackgroundGirls.h"

#include <gtest/gtest.h>

namespace {

using character_test::numbered;
using character_test::operator+;

// Checks two kinds of dancers that switch between a left and a right move on each dance call, with
// danceDir true after a move to the right. The fixtures register a sheet before any dancer is
// built, and the tests then compare animation names, frame names and frame counts. This helper
// runs updates between dances so that a move is under way, which makes a restart visible as a
// return to frame 0. The crowd also has two moods with drawings of their own, and swapping the
// mood dances as well.
void advance(flixel::FlxSprite& sprite, int steps) {
    for (int i = 0; i < steps; ++i)
        sprite.update(1.0 / 60);
}

class BackgroundDancerTest : public CharacterFixture {
protected:
    // The base set-up runs first, and the sheet must be there before a test builds its dancer.
    void SetUp() override {
        CharacterFixture::SetUp();
        addSheet("coach/coachDancer", numbered("bg dancer sketch PINK", 30), 8, 8);
    }
};

TEST_F(BackgroundDancerTest, StartsLeftAndSplitsTheSheetInHalves) {
    BackgroundDancer dancer(3, 4);
    EXPECT_DOUBLE_EQ(dancer.x, 3);
    EXPECT_EQ(dancer.animation.name(), "danceLeft");
    EXPECT_EQ(dancer.animation.frameName(), "bg dancer sketch PINK0000");
    for (const char* side : {"danceLeft", "danceRight"}) {
        auto anim = dancer.animation.getByName(side);
        ASSERT_NE(anim, nullptr) << side;
        // The 30 frames are shared evenly, 15 to a side, so the right move begins at frame 0015,
        // as the dance below shows.
        EXPECT_EQ(anim->numFrames(), 15);
        EXPECT_FALSE(anim->looped);
        EXPECT_DOUBLE_EQ(anim->frameRate, 24);
    }
    dancer.dance();
    EXPECT_EQ(dancer.animation.frameName(), "bg dancer sketch PINK0015");
}

TEST_F(BackgroundDancerTest, AlternatesAndRestartsEachBeat) {
    BackgroundDancer dancer(0, 0);
    // The sequence opens with the right move because the constructor has already played the left
    // one.
    const char* expected[] = {"danceRight", "danceLeft", "danceRight", "danceLeft"};
    for (const char* side : expected) {
        // Five steps at 24 frames a second reach about frame 2 of 15, so frame 0 afterwards can
        // only come from a restart.
        advance(dancer, 5);  // mid-move: only a forced play would restart it
        dancer.dance();
        EXPECT_EQ(dancer.animation.name(), side);
        EXPECT_EQ(dancer.animation.curAnim->curFrame(), 0) << side;
        EXPECT_EQ(dancer.danceDir, std::string(side) == "danceRight");
    }
}

TEST_F(BackgroundDancerTest, TakesGlobalAntialiasing) {
    ClientPrefs::globalAntialiasing = false;
    EXPECT_FALSE(BackgroundDancer(0, 0).antialiasing);
    ClientPrefs::globalAntialiasing = true;
    EXPECT_TRUE(BackgroundDancer(0, 0).antialiasing);
}

class BackgroundGirlsTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // Both moods live in one sheet, 30 frames each, and are told apart by their name prefix.
        addSheet("retro/bgFreaks",
                 numbered("BG girls group", 30) + numbered("BG fangirls dissuaded", 30), 8, 8);
    }
};

TEST_F(BackgroundGirlsTest, NewCrowdIsCalmAndDancesLeft) {
    BackgroundGirls girls(0, 0);
    EXPECT_FALSE(girls.isPissed);
    EXPECT_TRUE(girls.danceDir);  // the constructor's swap danced right first
    EXPECT_EQ(girls.animation.name(), "danceLeft");
    EXPECT_EQ(girls.animation.frameName(), "BG girls group0000");
    // Unlike the coach dancer's even halves, the left move here is one frame shorter than the
    // right.
    EXPECT_EQ(girls.animation.getByName("danceLeft")->numFrames(), 14);
    EXPECT_EQ(girls.animation.getByName("danceRight")->numFrames(), 15);
}

TEST_F(BackgroundGirlsTest, FirstDanceRepeatsLeftThenAlternates) {
    BackgroundGirls girls(0, 0);
    // A new crowd shows the left move while danceDir is already true, so the first dance flips it
    // to false and plays left a second time.
    const char* expected[] = {"danceLeft", "danceRight", "danceLeft", "danceRight"};
    for (const char* side : expected) {
        advance(girls, 5);
        girls.dance();
        EXPECT_EQ(girls.animation.name(), side);
        EXPECT_EQ(girls.animation.curAnim->curFrame(), 0) << side;
    }
}

TEST_F(BackgroundGirlsTest, SwapDanceTypeChangesTheDrawingsAndDances) {
    BackgroundGirls girls(0, 0);
    // The swap changes the mood and dances once: danceDir goes from true to false, which selects
    // the left move in the new drawings.
    girls.swapDanceType();
    EXPECT_TRUE(girls.isPissed);
    EXPECT_FALSE(girls.danceDir);
    EXPECT_EQ(girls.animation.name(), "danceLeft");
    EXPECT_EQ(girls.animation.frameName(), "BG fangirls dissuaded0000");
    girls.dance();
    EXPECT_EQ(girls.animation.frameName(), "BG fangirls dissuaded0015");

    // The dance before left danceDir true, so this swap turns it false again and the calm crowd
    // starts at its left move, frame 0000.
    girls.swapDanceType();  // calm again
    EXPECT_FALSE(girls.isPissed);
    EXPECT_EQ(girls.animation.frameName(), "BG girls group0000");
}

TEST_F(BackgroundGirlsTest, KeepsTheDefaultSmoothing) {
    // The preference is set to the opposite of the sprite default, so a crowd that followed the
    // preference would fail here.
    ClientPrefs::globalAntialiasing = !flixel::FlxSprite::defaultAntialiasing;
    EXPECT_EQ(BackgroundGirls(0, 0).antialiasing, flixel::FlxSprite::defaultAntialiasing);
}

}  // namespace
