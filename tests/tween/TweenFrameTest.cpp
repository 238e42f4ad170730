// Tweens of the global manager, ticked by the game's frame loop: they run under a sub-state,
// end with their state, and an error from a callback reaches the uncaught-error listeners once.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/FlxSubState.h>
#include <flixel/tweens/FlxTween.h>
#include <haxe/Exception.h>
#include <openfl/events/UncaughtErrorEvent.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using flixel::FlxG;
using flixel::tweens::FlxTween;
using openfl::events::UncaughtErrorEvent;

namespace {

struct Listener {
    std::vector<std::string> errors;
    flixel::util::FlxSubscription subscription;
    Listener() {
        subscription = openfl::Lib::current->loaderInfo->uncaughtErrorEvents->addEventListener(
            UncaughtErrorEvent::UNCAUGHT_ERROR, [this](openfl::events::Event& e) {
                errors.push_back(static_cast<UncaughtErrorEvent&>(e).error);
            });
    }
};

std::shared_ptr<flixel::FlxState> newState() {
    return std::make_shared<flixel::FlxState>();
}

using TweenFrameTest = testing_support::GameTest;

TEST_F(TweenFrameTest, AnErrorInOnCompleteReachesTheListenerOnceAndTheOtherTweensGoOn) {
    HeadlessGame g(newState);
    Listener listener;
    auto s = std::make_shared<flixel::FlxSprite>();
    FlxTween::tween(s, {{"x", 10}}, 0.1,
                    {.onComplete = [](FlxTween&) { throw haxe::Exception("tween failed"); }});
    int completes = 0;
    FlxTween::tween(s, {{"y", 10}}, 0.1, {.onComplete = [&](FlxTween&) { ++completes; }});
    EXPECT_EQ(g.frames(30), 30);
    EXPECT_EQ(listener.errors, (std::vector<std::string>{"tween failed"}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(s->x, 10);
    EXPECT_EQ(FlxTween::globalManager->size(), 0);
    EXPECT_TRUE(g.app->running());
}

TEST_F(TweenFrameTest, GlobalTweensRunUnderASubStateAndEndWithTheirState) {
    HeadlessGame g(newState);
    auto s = std::make_shared<flixel::FlxSprite>();
    FlxG::state->openSubState(std::make_shared<flixel::FlxSubState>());
    int completes = 0;
    FlxTween::tween(s, {{"x", 60}}, 1, {.onComplete = [&](FlxTween&) { ++completes; }});
    g.frames(30);
    EXPECT_NEAR(s->x, 30, 1e-9);
    g.frames(30);
    EXPECT_EQ(s->x, 60);
    EXPECT_EQ(completes, 1);

    // Frozen by a state (its pause), then thawed.
    auto t = FlxTween::tween(s, {{"x", 0}}, 1, {.onComplete = [&](FlxTween&) { ++completes; }});
    FlxTween::globalManager->active = false;
    g.frames(30);
    EXPECT_EQ(s->x, 60);
    FlxTween::globalManager->active = true;
    g.frames(30);
    EXPECT_NEAR(s->x, 30, 1e-9);

    // A switch forgets the old state's tweens: no callback of theirs runs again.
    FlxG::switchState(newState());
    g.frames(60);
    EXPECT_EQ(completes, 1);
    EXPECT_NEAR(s->x, 30, 1e-9);
    EXPECT_EQ(FlxTween::globalManager->size(), 0);
    EXPECT_FALSE(t->active);
}

}  // namespace
