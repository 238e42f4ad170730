// The player's character: miss poses falling back into the idle, the death animations, and the
// hold timer the play state reads.

#include "support/CharacterFixture.h"

#include "Hero.h"

#include <gtest/gtest.h>

namespace {

using character_test::numbered;
using character_test::operator+;

// Drives a Hero through misses, death and singing in fixed 1/60-second steps and reads back the
// animation, its frame and the hold timer. The fixture's idle has 14 frames because a finished
// miss resumes it at frame 10. The miss record carries an offset of 3, which shows whether the
// fallback clears it and also makes the hero count as having miss animations.
class HeroTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        addSheet("hero", numbered("Hero idle dance", 14) + numbered("Hero sing", 4) +
                             numbered("Hero miss", 3) + numbered("Hero dies", 3) +
                             numbered("Hero dead loop", 4));
        addCharacter("hero", R"({"image": "hero", "flip_x": true, "animations": [
            {"anim": "idle", "name": "Hero idle dance", "fps": 24},
            {"anim": "singLEFT", "name": "Hero sing", "fps": 24},
            {"anim": "singLEFTmiss", "name": "Hero miss", "fps": 24, "offsets": [3, 0]},
            {"anim": "firstDeath", "name": "Hero dies", "fps": 24},
            {"anim": "deathLoop", "name": "Hero dead loop", "fps": 24, "loop": true}]})");
    }
};

TEST_F(HeroTest, IsThePlayersMirroredCharacterByDefault) {
    Hero hero(0, 0);
    EXPECT_EQ(hero.curCharacter, "hero");
    EXPECT_TRUE(hero.isPlayer);
    EXPECT_FALSE(hero.flipX);  // the file's flip, mirrored once more
    EXPECT_TRUE(hero.hasMissAnimations);
    EXPECT_FALSE(hero.startedDeath);
}

TEST_F(HeroTest, FinishedMissFallsBackToIdleAtFrameTenInTheSameUpdate) {
    Hero hero(0, 0);
    // The first round misses out of the idle, the second out of a sing pose, so the fallback must
    // not depend on what played before.
    for (bool idleBefore : {true, false}) {
        if (!idleBefore)
            hero.playAnim("singLEFT", true);
        hero.playAnim("singLEFTmiss", true);
        int frames = 0;
        // Three frames at 24 per second take about 8 steps; the cap of 100 ends the loop if the
        // animation never finishes.
        while (!hero.animation.finished() && frames < 100) {
            step(hero);
            ++frames;
        }
        // The miss is still current after the update that finishes it; the next update switches,
        // and the idle stands at exactly 10 afterwards.
        ASSERT_EQ(hero.animation.name(), "singLEFTmiss");
        step(hero);
        EXPECT_EQ(hero.animation.name(), "idle");
        EXPECT_EQ(hero.animation.curAnim->curFrame(), 10);
        EXPECT_EQ(hero.offset.x, 0);
    }
}

TEST_F(HeroTest, FirstDeathHoldsUntilTheDeathHasStartedThenLoops) {
    Hero hero(0, 0);
    hero.playAnim("firstDeath");
    // One second is far beyond the 3 frames of the animation, so it rests on its last frame, 2.
    // Being finished is not enough to move on: startedDeath must be set from outside as well.
    step(hero, 60);
    EXPECT_EQ(hero.animation.name(), "firstDeath");
    EXPECT_TRUE(hero.animation.finished());
    EXPECT_EQ(hero.animation.curAnim->curFrame(), 2);
    hero.startedDeath = true;
    step(hero);
    EXPECT_EQ(hero.animation.name(), "deathLoop");
    step(hero, 60);
    EXPECT_EQ(hero.animation.name(), "deathLoop");
}

TEST_F(HeroTest, HoldTimerCountsOnlyWhileSinging) {
    Hero hero(0, 0);
    hero.playAnim("singLEFT", true);
    step(hero, 300);  // no time-out for the player
    EXPECT_EQ(hero.animation.name(), "singLEFT");
    // The timer counts seconds: 300 steps of 1/60 add up to 5, with a tolerance for the summed
    // rounding.
    EXPECT_NEAR(hero.holdTimer, 5.0, 1e-9);
    hero.playAnim("idle", true);
    step(hero);
    // A single update outside a sing pose sets the timer back to 0 rather than just stopping it.
    EXPECT_EQ(hero.holdTimer, 0);
}

}  // namespace
