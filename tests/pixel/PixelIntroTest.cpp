// The songs' intros in a first story run, on the virtual clock: the academy's fade and its
// pixel dialogue box (with the elder's fit before "briars"), and the fort's scripted scene, each
// ending in the countdown.

#include "pixel/PixelFixture.h"

#include "CutsceneHandler.h"
#include "DialogueBox.h"

#include <flixel/FlxCamera.h>
#include <flixel/input/keyboard/FlxKey.h>

#include <gtest/gtest.h>

namespace {

using flixel::input::keyboard::FlxKey;

}  // namespace

// Drives first runs of four songs from startStory to the countdown and reads the play's members,
// cameras and music on the way. Time is measured rather than slept: runFor and secondsUntil step
// whole frames and add up the elapsed game time. secondsUntil answers -1 on a timeout, so a scene
// that stalls fails the check on its result. The songs with a dialogue box finish through
// readThrough, while the scripted ones run by themselves to the handler's end time. A last case
// starts with the cutscene already seen and expects the countdown at once.
class PixelIntroTest : public PixelTest {
protected:
    // The play has no start timer until its countdown begins, so a null pointer means the intro
    // still holds the song.
    bool countingDown() const { return play_->startTimer != nullptr; }

    // Accept, a tap at a time, until the box hands over to the countdown.
    void readThrough() {
        // The cap of 40 taps, about 12 seconds of game time, keeps a box that never closes from
        // hanging the test; the expectation after the loop then reports it.
        for (int i = 0; i < 40 && !countingDown(); ++i) {
            tap(FlxKey::ENTER);
            runFor(0.3);
        }
        runFor(2);
        EXPECT_TRUE(countingDown()) << "the box ends in the countdown";
    }
};

TEST_F(PixelIntroTest, TulipsOpensOnTheStageAndShowsTheBoxAfterTheSevenStepFade) {
    startStory("tulips", "academy");
    EXPECT_TRUE(play_->inCutscene);
    EXPECT_FALSE(countingDown());
    EXPECT_FALSE(memberOf<DialogueBox>());
    // Members that are not sprites cast to null and are skipped. A sprite placed at exactly (-100,
    // -100) is what would count as the black cover.
    for (const auto& member : play_->members) {
        auto* sprite = dynamic_cast<flixel::FlxSprite*>(member.get());
        EXPECT_FALSE(sprite && sprite->x == -100 && sprite->y == -100)
            << "no black screen over the stage";
    }
    // The box is due at 7 * 0.3 = 2.1 s, well inside the 4 s limit; a timeout gives -1 and misses
    // the range too.
    const double shown = secondsUntil([&] { return memberOf<DialogueBox>() != nullptr; }, 4);
    EXPECT_NEAR(shown, 7 * 0.3, 0.05);
    EXPECT_FALSE(countingDown()) << "the box holds the song back";
    readThrough();
}

TEST_F(PixelIntroTest, BriarsKeepsTheHudHiddenThroughTheEldersFitUntilTheWhiteClears) {
    startStory("briars", "academyEvil");
    EXPECT_FALSE(play_->camHUD->visible);
    const double fit = secondsUntil([&] { return memberOf<DialogueBox>() != nullptr; }, 15);
    // Stops here on a timeout, since the checks below make sense only once the box is up.
    ASSERT_GT(fit, 0);
    // The fade (2.1 s), the elder's fade-in (seven steps) and his sound before the box.
    EXPECT_GT(fit, 2 * 7 * 0.3 + 3);
    EXPECT_TRUE(play_->camHUD->visible);
    EXPECT_FALSE(countingDown());
    readThrough();
}

TEST_F(PixelIntroTest, GrumbleRunsItsScriptUnderTheDrumsAndEndsInTheCountdown) {
    startStory("grumble", "fort");
    EXPECT_TRUE(play_->inCutscene);
    EXPECT_FALSE(play_->camHUD->visible);
    EXPECT_LT(play_->rivalGroup->alpha, 0.001);
    auto cutscene = memberOf<CutsceneHandler>();
    ASSERT_TRUE(cutscene);
    EXPECT_DOUBLE_EQ(cutscene->endTime, 12);
    ASSERT_FALSE(cutscene->objects.empty());
    const auto speaker = cutscene->objects.front();
    EXPECT_EQ(imageOf(*speaker), "cutscenes/grumble");
    // Members are drawn in list order, so a lower index means further back.
    EXPECT_LT(play_->indexOf(speaker), play_->indexOf(play_->rivalGroup)) << "behind the opponent";
    EXPECT_EQ(speaker->animation.name(), "wellWell");
    // Taken before the script moves the camera, as both later camera checks are relative to it.
    const double startX = play_->camFollow->x;

    runFor(3.2);
    EXPECT_NEAR(play_->camFollow->x, startX + 750, 1e-9) << "the camera turns to the hero";
    ASSERT_TRUE(flixel::FlxG::sound.music);
    EXPECT_EQ(flixel::FlxG::sound.music->sound(), Paths::returnSound("music", "OVERDRIVE"));
    // Counted from the 3.2 s mark, so the beep should come about 1.3 s into this wait.
    const double beep = secondsUntil([&] { return play_->hero->animation.name() == "singUP"; }, 2);
    EXPECT_NEAR(3.2 + beep, 4.5, 0.05) << "the hero beeps back";
    // Runs the rest of the way to 6.2 s however long the beep took: a beep after 1.3 s leaves 1.7
    // s.
    runFor(6.2 - 3.2 - beep);
    EXPECT_NEAR(play_->camFollow->x, startX, 1e-9);
    EXPECT_EQ(speaker->animation.name(), "killYou");
    EXPECT_FALSE(countingDown());

    const double end = secondsUntil([&] { return countingDown(); }, 8);
    ASSERT_GT(end, 0);
    // About 5.8 s should remain. The tolerance is wider here because runFor stops on the first
    // frame past its target, and that small excess is not in the sum.
    EXPECT_NEAR(6.2 + end, 12, 0.1);
    EXPECT_DOUBLE_EQ(play_->rivalGroup->alpha, 1);
    EXPECT_TRUE(play_->camHUD->visible);
    // indexOf gives a negative number for a sprite that is no longer among the members.
    EXPECT_LT(play_->indexOf(speaker), 0) << "the scene's sprites are gone";
}

TEST_F(PixelIntroTest, ALaterStoryRunOrAFreePlaySkipsTheIntro) {
    // The flags are set by hand because startStory would clear seenCutscene and bring the intro
    // back.
    PlaySession::isStoryMode = true;
    PlaySession::seenCutscene = true;
    startPlay("grumble", "fort");
    EXPECT_TRUE(countingDown());
    EXPECT_FALSE(memberOf<CutsceneHandler>());
}

TEST_F(PixelIntroTest, StrainHidesThePairUntilTheRescueAndEndsInTheCountdownAt35Seconds) {
    startStory("strain", "fort");
    auto cutscene = memberOf<CutsceneHandler>();
    ASSERT_TRUE(cutscene);
    EXPECT_DOUBLE_EQ(cutscene->endTime, 35.5);
    // Must stop the test on a mismatch, since objects 1, 3, 4 and 5 are indexed below.
    ASSERT_EQ(cutscene->objects.size(), 6u);
    EXPECT_LT(play_->partnerGroup->alpha, 0.001);
    EXPECT_LT(play_->heroGroup->alpha, 0.001);
    const auto rescuer = cutscene->objects[4];
    const auto anim = rescuer->animation.getByName("anim");
    ASSERT_TRUE(anim) << "the rescuer's texture atlas was read";
    EXPECT_GT(anim->frames.size(), 1u);
    for (std::size_t i : {1u, 3u, 5u})
        EXPECT_GT(cutscene->objects[i]->frameWidth, 0) << "sheet " << i << " was found";

    runFor(15.1);
    EXPECT_LT(play_->heroGroup->alpha, 0.001) << "still hidden before the turn";
    const double rescued = secondsUntil([&] { return play_->heroGroup->alpha == 1; }, 5);
    // Strictly positive, because the hero was still hidden when the wait began; zero would mean no
    // frame had passed.
    ASSERT_GT(rescued, 0) << "the hero is back once the partner has turned";
    const double back = secondsUntil([&] { return play_->partnerGroup->alpha == 1; }, 3);
    // Zero is allowed here: the partner may already be back on the frame that returned the hero.
    ASSERT_GE(back, 0) << "and the partner once her rescuer is done";

    const double end = secondsUntil([&] { return countingDown(); }, 25);
    ASSERT_GT(end, 0);
    // The waits follow one another without a gap, so they add up to the scene's length; after the
    // first 15.1 s the other three should total about 20.4 s.
    EXPECT_NEAR(15.1 + rescued + back + end, 35.5, 0.1) << "the scene runs to its end time";
    EXPECT_DOUBLE_EQ(play_->rivalGroup->alpha, 1);
    EXPECT_TRUE(play_->camHUD->visible);
}
