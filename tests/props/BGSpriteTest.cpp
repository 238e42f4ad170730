// Stage props: still and animated forms, restarting the idle, and props whose sheet is missing.

#include "support/CharacterFixture.h"

#include "BGSprite.h"

#include <Log.h>
#include <gtest/gtest.h>

namespace {

using character_test::numbered;
using character_test::operator+;

// Checks stage props, which play their first listed animation when they have a sheet and otherwise
// stay inactive. Each test registers its assets before building the prop, then reads the state the
// constructor left and what dance does to it. An inactive prop has no idle animation, so even a
// forced dance must leave it without a current one.
class BGSpriteTest : public CharacterFixture {};

void advance(flixel::FlxSprite& sprite, int steps) {
    for (int i = 0; i < steps; ++i)
        sprite.update(1.0 / 60);
}

TEST_F(BGSpriteTest, PlaysFirstAnimationAndOnlyForcedDanceRestartsIt) {
    addSheet("crowd", numbered("crowd bop", 6) + numbered("crowd cheer", 3));
    BGSprite prop("crowd", 5, 6, 0.9, 0.8, std::vector<std::string>{"crowd bop", "crowd cheer"},
                  true);
    EXPECT_TRUE(prop.active);
    EXPECT_EQ(prop.idleAnim, "crowd bop");
    EXPECT_EQ(prop.animation.name(), "crowd bop");
    EXPECT_EQ(prop.animation.count(), 2);
    EXPECT_TRUE(prop.animation.curAnim->looped);
    EXPECT_DOUBLE_EQ(prop.animation.curAnim->frameRate, 24);
    EXPECT_DOUBLE_EQ(prop.scrollFactor.x, 0.9);
    EXPECT_DOUBLE_EQ(prop.scrollFactor.y, 0.8);

    // Ten steps of 1/60 s at 24 frames a second come to about four frames, short of the six in the
    // loop, so the frame is past zero and has not wrapped.
    advance(prop, 10);
    const int running = prop.animation.curAnim->curFrame();
    ASSERT_GT(running, 0);
    // An unforced dance asks for the animation already running and must not disturb it; the forced
    // one below goes back to frame 0.
    prop.dance();
    EXPECT_EQ(prop.animation.curAnim->curFrame(), running);
    prop.dance(true);
    EXPECT_EQ(prop.animation.curAnim->curFrame(), 0);
    EXPECT_EQ(prop.animation.name(), "crowd bop");
}

TEST_F(BGSpriteTest, StillPropsAreInactive) {
    addImage("images/sky.png", 50, 30);
    BGSprite sky("sky", 1, 2, 0.1, 0.2);
    EXPECT_FALSE(sky.active);
    EXPECT_EQ(sky.frameWidth, 50);
    EXPECT_FALSE(sky.idleAnim.has_value());
    sky.dance(true);  // nothing to play
    EXPECT_EQ(sky.animation.curAnim, nullptr);

    BGSprite empty(std::nullopt, 0, 0, 0.5, 0.25);
    EXPECT_FALSE(empty.active);
    EXPECT_EQ(empty.numFrames(), 0);
    EXPECT_DOUBLE_EQ(empty.scrollFactor.x, 0.5);
    EXPECT_DOUBLE_EQ(empty.scrollFactor.y, 0.25);
}

TEST_F(BGSpriteTest, MissingSheetOrNoAnimationsGiveAnInactivePropWithALogLine) {
    addSheet("crowd", numbered("crowd bop", 6));
    struct Case {
        std::optional<std::string> image;
        std::vector<std::string> anims;
    };
    // The three ways to end up without an animation: a real sheet with no names asked for, a sheet
    // that does not exist, and no image at all.
    const Case cases[] = {{"crowd", {}}, {"nowhere", {"crowd bop"}}, {std::nullopt, {"x"}}};
    for (const auto& c : cases) {
        // A new capture for each case keeps a line logged by an earlier prop from satisfying the
        // check.
        haxe::Log::Capture log;
        BGSprite prop(c.image, 0, 0, 1, 1, c.anims);
        EXPECT_FALSE(prop.active) << c.image.value_or("null");
        EXPECT_FALSE(prop.idleAnim.has_value());
        EXPECT_TRUE(log.contains("Stage prop")) << c.image.value_or("null");
        prop.dance(true);
        EXPECT_EQ(prop.animation.curAnim, nullptr);
    }
}

TEST_F(BGSpriteTest, TakesGlobalAntialiasing) {
    for (bool on : {true, false}) {
        // Set before the prop is built, as the constructor takes the value. Trying both values
        // rules out a fixed one.
        ClientPrefs::globalAntialiasing = on;
        EXPECT_EQ(BGSprite(std::nullopt).antialiasing, on);
    }
}

}  // namespace
