/*
 * Steps cutscenes by chosen amounts of time and checks their clock, the order of their timed steps
 * and how they end. A handler joins the current play state when it is created; its first update
 * only arms it, and the next one runs the start step and begins to count. Steps run as they fall
 * due, and at the end time the finish callbacks come before the handler and its sprites leave the
 * state. Callbacks and times are set after creation, so they have to be in place before the
 * updates that use them. The music test runs a whole headless game, because it needs a sound file
 * and real frames.
 */
#include "CutsceneHandler.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"
#include "support/LivePlay.h"
#include "support/PathsFixture.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A play state whose engine state is current, as during a song.
class CutsceneHandlerTest : public testing_support::GameTest {
protected:
    // The handler is added to the play state's engine state and counts only while that state is
    // the current one, so both have to point at the same object.
    void SetUp() override {
        play = std::make_unique<testing_support::LivePlay>();
        play->state = &state;
        flixel::FlxG::state = &state;
    }
    void TearDown() override {
        // The state is a member of the fixture and dies with it, so the global pointer is cleared
        // before that.
        flixel::FlxG::state = nullptr;
        play.reset();
    }

    // One engine step of the state.
    void step(double elapsed) { state.update(elapsed); }
    bool inState(const std::shared_ptr<flixel::FlxBasic>& b) const { return state.indexOf(b) >= 0; }

    flixel::FlxState state;
    std::unique_ptr<PlayState> play;
    std::vector<std::string> log;
};

TEST_F(CutsceneHandlerTest, JoinsThePlayStateAndTheFirstUpdateOnlyArms) {
    auto cut = CutsceneHandler::create();
    // An end time far beyond the steps keeps the cutscene alive for the whole test. Left at its
    // default, it would end on the first counted update.
    cut->endTime = 10;
    cut->finishCallback = [] {};
    EXPECT_TRUE(inState(cut));
    // Four steps of 0.1 give 0.3, because the arming one adds nothing.
    for (int i = 0; i < 4; ++i)
        step(0.1);
    EXPECT_NEAR(cut->cutsceneTime, 0.3, 1e-9);
}

TEST_F(CutsceneHandlerTest, TimeStandsStillWhileAnotherStateIsCurrent) {
    auto cut = CutsceneHandler::create();
    cut->endTime = 10;
    cut->finishCallback = [] {};
    step(0.1);  // arms
    // This state is local to the test, so the current state is set back before it goes out of
    // scope.
    flixel::FlxState other;
    flixel::FlxG::state = &other;
    step(0.1);
    step(0.1);
    EXPECT_EQ(cut->cutsceneTime, 0);
    flixel::FlxG::state = &state;
    // The new step counts in full, but the two made under the other state are not caught up: the
    // clock reads 0.25, not 0.45.
    step(0.25);
    EXPECT_NEAR(cut->cutsceneTime, 0.25, 1e-9);
}

TEST_F(CutsceneHandlerTest, StepsRunInTimeOrderWhenDue) {
    auto cut = CutsceneHandler::create();
    cut->endTime = 10;
    cut->finishCallback = [] {};
    // The steps are added out of time order, with two at the same time, so running them in the
    // order of adding would put "a1" before "half".
    cut->timer(1.0, [&] { log.push_back("a1"); });
    cut->timer(0.5, [&] { log.push_back("half"); });
    cut->timer(1.0, [&] { log.push_back("b1"); });
    cut->onStart = [&] { log.push_back("start"); };  // set after creation: still used
    step(0.1);                                       // arms
    step(0.6);
    EXPECT_EQ(log, (std::vector<std::string>{"start", "half"}));
    step(0.4);
    // After 0.6 and 0.4 the clock is at 1.0 and both remaining steps are due. Only their number is
    // checked, so the order of steps with equal times is left open.
    ASSERT_EQ(log.size(), 4u);
    EXPECT_EQ(log[1], "half");
    EXPECT_TRUE(cut->timedEvents.empty());
}

TEST_F(CutsceneHandlerTest, AStepInThePastRunsOnTheNextUpdate) {
    auto cut = CutsceneHandler::create();
    cut->endTime = 10;
    cut->finishCallback = [] {};
    step(0.1);
    step(2.0);
    // The clock already stands at 2.0. Adding the step does not run it on the spot; it waits for
    // the next update, however short.
    cut->timer(1.0, [&] { log.push_back("late"); });
    EXPECT_TRUE(log.empty());
    step(0.01);
    EXPECT_EQ(log, std::vector<std::string>{"late"});
}

TEST_F(CutsceneHandlerTest, EndsAfterFinishCallbacksRemovingItsSpritesAndItself) {
    auto cut = CutsceneHandler::create();
    auto sprite = std::make_shared<flixel::FlxSprite>();
    state.add(sprite);
    // Adding to the state makes the sprite part of the scene, while push hands it to the cutscene
    // for removal at the end.
    cut->push(sprite);
    cut->endTime = 1;
    cut->finishCallback = [&] {
        log.push_back("finish");
        EXPECT_TRUE(sprite->exists);  // the owner may still use them
    };
    cut->finishCallback2 = [&] { log.push_back("finish2"); };
    // A step due with the end runs after the finish callbacks, in the same frame, and may
    // still touch the sprites that were just destroyed.
    cut->timer(1, [&] {
        log.push_back("last");
        sprite->x = 5;
    });
    step(0.1);
    step(0.5);
    EXPECT_TRUE(inState(cut));
    // The clock goes from 0.5 to exactly 1, so reaching the end time is enough and it need not be
    // passed.
    step(0.5);
    EXPECT_EQ(log, (std::vector<std::string>{"finish", "finish2", "last"}));
    EXPECT_FALSE(inState(cut));
    EXPECT_FALSE(inState(sprite));
    EXPECT_FALSE(sprite->exists);
    EXPECT_FALSE(cut->exists);
    EXPECT_FALSE(cut->alive);
}

TEST_F(CutsceneHandlerTest, DefaultEndTimeEndsOnTheFirstCountedFrame) {
    const auto musicBefore = flixel::FlxG::sound.music;
    auto cut = CutsceneHandler::create();
    int finished = 0;
    // The end time stays unset. The first frame arms; the second runs the start step and the end
    // together, so both happen once.
    cut->finishCallback = [&] { ++finished; };
    cut->onStart = [&] { log.push_back("start"); };  // music unset: no music change
    step(1.0 / 60);
    EXPECT_EQ(finished, 0);
    EXPECT_TRUE(inState(cut));
    step(1.0 / 60);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(log, std::vector<std::string>{"start"});
    EXPECT_FALSE(inState(cut));
    EXPECT_EQ(flixel::FlxG::sound.music, musicBefore);
}

TEST_F(CutsceneHandlerTest, MissingFinishCallbackIsSkipped) {
    auto cut = CutsceneHandler::create();
    // Only the second callback is set. The missing first one must stop neither it nor the removal
    // of the handler.
    cut->finishCallback2 = [&] { log.push_back("finish2"); };
    step(0.1);
    step(0.1);
    EXPECT_EQ(log, std::vector<std::string>{"finish2"});
    EXPECT_FALSE(inState(cut));
}

using CutsceneHandlerOrder = testing_support::GameTest;

TEST_F(CutsceneHandlerOrder, SortByTimeIsAscending) {
    auto f = [] {};
    // The sign follows the usual comparator rule: negative if the first step is earlier, positive
    // if later, 0 for equal times.
    EXPECT_EQ(CutsceneHandler::sortByTime({0.5, f}, {1, f}), -1);
    EXPECT_EQ(CutsceneHandler::sortByTime({1, f}, {0.5, f}), 1);
    EXPECT_EQ(CutsceneHandler::sortByTime({1, f}, {1, f}), 0);
}

// The start step with a track: the music starts silent, not looping, and fades in over 1 s.
class CutsceneMusicTest : public PathsFixture {
protected:
    // The base comes first because the sound file is put into its folders. The game runs a frame
    // before its current state is handed to the play state.
    void SetUp() override {
        PathsFixture::SetUp();
        game = std::make_unique<HeadlessGame>(flixel::FlxGame::factoryOf<flixel::FlxState>());
        game->frames(1);
        addSound("default", "music/cutsceneTrack.ogg");
        play = std::make_unique<testing_support::LivePlay>();
        play->state = flixel::FlxG::state;
    }
    // Taken down in reverse: the play state points at the game's state, so it goes before the
    // game.
    void TearDown() override {
        play.reset();
        game.reset();
        PathsFixture::TearDown();
    }
    std::unique_ptr<HeadlessGame> game;
    std::unique_ptr<PlayState> play;
};

TEST_F(CutsceneMusicTest, StartStepPlaysTheTrackFadingIn) {
    auto cut = CutsceneHandler::create();
    cut->endTime = 10;
    cut->finishCallback = [] {};
    cut->music = "cutsceneTrack";  // set after creation: still used
    bool started = false;
    cut->onStart = [&] { started = true; };
    game->frames(2);  // arms, then runs the start step
    ASSERT_TRUE(started);
    ASSERT_NE(flixel::FlxG::sound.music, nullptr);
    auto& music = *flixel::FlxG::sound.music;
    EXPECT_FALSE(music.looped);
    EXPECT_TRUE(music.fading());
    // One frame into a fade of one second the volume has barely left 0, about 0.017 at 60 frames a
    // second, so a track started at full volume would fail here.
    EXPECT_LT(music.volume(), 0.1);
}

}  // namespace
