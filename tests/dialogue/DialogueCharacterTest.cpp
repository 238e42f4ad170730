/*
 * Checks how a portrait turns an expression name into an animation. A test writes the portrait
 * file and its sheet through the fixture before it builds the DialogueCharacter, because the
 * constructor does the loading. playAnim() then chooses the loop form or the idle form, whose name
 * ends in "-IDLE", and sets the matching offset. An unknown or missing expression falls back to a
 * random one, and a portrait whose file does not load stays empty.
 */
#include "dialogue/DialogueFixture.h"

#include "DialogueCharacter.h"

#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>

#include <gtest/gtest.h>

#include <set>

using DialogueCharacterTest = DialogueFixture;

TEST_F(DialogueCharacterTest, ExpressionFormsAndOffsets) {
    addThreeFacePortrait("pelmo");
    DialogueCharacter portrait(0, 0, std::string("pelmo"));
    EXPECT_EQ(portrait.curCharacter, "pelmo");
    EXPECT_FALSE(portrait.animationIsLoop());  // nothing played yet

    struct Case {
        const char* expression;
        bool idle;
        const char* played;
        double ox, oy;
        bool loop;
    };
    // The offsets show which form was taken: "calm" and "shout" are asked for with idle false, yet
    // get [7, 8] and [11, 12] from idle_offsets, not their loop_offsets [5, 6] and [9, 10].
    const Case cases[] = {
        {"talk", false, "talk", 1, 2, true},
        {"talk", true, "talk-IDLE", 3, 4, false},
        {"calm", false, "calm-IDLE", 7, 8, false},      // empty loop name: always idle
        {"shout", false, "shout-IDLE", 11, 12, false},  // loop name == idle name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expression);
        portrait.playAnim(std::string(c.expression), c.idle);
        EXPECT_EQ(portrait.animation.name(), c.played);
        EXPECT_DOUBLE_EQ(portrait.offset.x, c.ox);
        EXPECT_DOUBLE_EQ(portrait.offset.y, c.oy);
        EXPECT_EQ(portrait.animationIsLoop(), c.loop);
    }
}

// The loop form, despite its name, runs through once and stops, while the idle form keeps
// repeating.
TEST_F(DialogueCharacterTest, LoopFormPlaysOnceIdleFormLoops) {
    addThreeFacePortrait("pelmo");
    DialogueCharacter portrait(0, 0, std::string("pelmo"));
    portrait.playAnim(std::string("talk"));
    step(portrait, 30);
    EXPECT_TRUE(portrait.animation.curAnim->finished);
    portrait.playAnim(std::string("talk"), true);
    step(portrait, 30);
    EXPECT_FALSE(portrait.animation.curAnim->finished);
}

TEST_F(DialogueCharacterTest, UnknownExpressionPicksOneOfThreeBySeed) {
    addThreeFacePortrait("pelmo");
    DialogueCharacter portrait(0, 0, std::string("pelmo"));
    const std::set<std::string> allowed = {"talk", "calm-IDLE", "shout-IDLE"};
    std::set<std::string> seen;
    flixel::FlxG::random.setInitialSeed(12345);
    std::vector<std::string> first;
    for (int i = 0; i < 40; ++i) {
        // Cleared so that the name read below can come only from this call, not from the round
        // before.
        portrait.animation.curAnim.reset();
        portrait.playAnim(i % 2 ? std::optional<std::string>() : std::string("nope"));
        first.push_back(portrait.animation.name());
        EXPECT_TRUE(allowed.count(first.back())) << first.back();
        seen.insert(first.back());
    }
    EXPECT_EQ(seen.size(), 3u);
    // The same seed gives the same picks.
    flixel::FlxG::random.setInitialSeed(12345);
    // The first run alternated "nope" with no expression at all; this one uses "nope" throughout
    // and still has to match, so both cases draw on the random numbers alike.
    for (int i = 0; i < 40; ++i) {
        portrait.animation.curAnim.reset();
        portrait.playAnim(std::string("nope"));
        EXPECT_EQ(portrait.animation.name(), first[i]);
    }
}

TEST_F(DialogueCharacterTest, NoNameLoadsHero) {
    addThreeFacePortrait("hero");
    DialogueCharacter portrait;
    EXPECT_EQ(portrait.curCharacter, "hero");
    EXPECT_EQ(portrait.jsonFile.image(), "herosheet");
    EXPECT_EQ(portrait.dialogueAnimations.size(), 3u);
    EXPECT_TRUE(portrait.animation.exists("talk-IDLE"));
    EXPECT_EQ(portrait.frameWidth, 40);
}

TEST_F(DialogueCharacterTest, MissingBrokenOrEscapingFilesLeaveAnEmptyPortrait) {
    addPortrait("broken", "{ not json");
    addAsset("default", "secret.json", R"({"image": "x"})");
    for (const char* name : {"absent", "broken", "../secret", ""}) {
        SCOPED_TRACE(name);
        DialogueCharacter portrait(0, 0, std::string(name));
        EXPECT_FALSE(portrait.jsonFile.loaded());
        EXPECT_TRUE(portrait.dialogueAnimations.empty());
        // With no expressions loaded the random fallback has nothing to pick from, so the offset
        // stays at 0.
        portrait.playAnim(std::string("talk"));  // logs, does not crash
        EXPECT_DOUBLE_EQ(portrait.offset.x, 0);
    }
}
