// Timers: one-shot and looped, cancel, progress, and their life under the game.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxState.h>
#include <flixel/FlxSubState.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>

#include <gtest/gtest.h>

using flixel::util::FlxTimer;
using flixel::util::FlxTimerManager;

namespace {

using TimerTest = testing_support::GameTest;

// Checks timers first on a manager of their own, stepped by hand with chosen times, and then on
// the game's global manager, where frames supply the time. Callbacks count their calls or note the
// loops left, and the manager's size shows that finished and cancelled timers are dropped from it.
TEST_F(TimerTest, OneShotCallsBackOnceWhenItsTimeHasPassed) {
    auto manager = std::make_shared<FlxTimerManager>();
    int calls = 0;
    auto t = std::make_shared<FlxTimer>(manager)->start(1.0, [&](FlxTimer&) { ++calls; });
    manager->update(0.5);
    EXPECT_EQ(calls, 0);
    EXPECT_DOUBLE_EQ(t->progress(), 0.5);
    EXPECT_DOUBLE_EQ(t->timeLeft(), 0.5);
    manager->update(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(t->finished);
    EXPECT_EQ(manager->size(), 0);
    manager->update(5);
    EXPECT_EQ(calls, 1);
}

TEST_F(TimerTest, LoopsCountDownAndZeroLoopsRunForEver) {
    auto manager = std::make_shared<FlxTimerManager>();
    std::vector<int> left;
    auto t = std::make_shared<FlxTimer>(manager)->start(
        0.25, [&](FlxTimer& timer) { left.push_back(timer.loopsLeft()); }, 3);
    for (int i = 0; i < 6; ++i)
        manager->update(0.25);
    // The count has already gone down when the callback runs, so three loops report 2, 1, 0. The
    // other three of the six updates call nothing.
    EXPECT_EQ(left, (std::vector<int>{2, 1, 0}));
    EXPECT_TRUE(t->finished);

    int forever = 0;
    auto f = std::make_shared<FlxTimer>(manager)->start(
        0.1, [&](FlxTimer&) { ++forever; }, 0);
    for (int i = 0; i < 50; ++i)
        manager->update(0.1);
    EXPECT_EQ(forever, 50);
    EXPECT_FALSE(f->finished);
    f->cancel();
    manager->update(0.1);
    EXPECT_EQ(forever, 50);
    EXPECT_EQ(manager->size(), 0);
}

TEST_F(TimerTest, ACallbackMayCancelATimerDueInTheSameStep) {
    auto manager = std::make_shared<FlxTimerManager>();
    int second = 0;
    // Declared before either timer starts because the first callback captures it by reference; it
    // is filled in before the update that runs that callback.
    std::shared_ptr<FlxTimer> b;
    std::make_shared<FlxTimer>(manager)->start(0.5, [&](FlxTimer&) { b->cancel(); });
    b = std::make_shared<FlxTimer>(manager)->start(0.5, [&](FlxTimer&) { ++second; });
    manager->update(0.5);
    EXPECT_EQ(second, 0);
}

TEST_F(TimerTest, GlobalTimersTickUnderASubStateAndAreClearedAtASwitch) {
    HeadlessGame g([] { return std::make_shared<flixel::FlxState>(); });
    int calls = 0;
    flixel::FlxG::state->openSubState(std::make_shared<flixel::FlxSubState>());
    std::make_shared<FlxTimer>()->start(0.5, [&](FlxTimer&) { ++calls; });
    // At 60 frames a second 29 frames are about 0.483 s and 31 about 0.517 s, so the checks stay a
    // frame clear of 0.5 s on both sides.
    g.frames(29);
    EXPECT_EQ(calls, 0);
    g.frames(2);
    EXPECT_EQ(calls, 1);

    std::make_shared<FlxTimer>()->start(0.5, [&](FlxTimer&) { ++calls; });
    flixel::FlxG::switchState(std::make_shared<flixel::FlxState>());
    // One second is twice the timer's time, so an unchanged count means the switch removed it.
    g.frames(60);
    EXPECT_EQ(calls, 1);
}

}  // namespace
