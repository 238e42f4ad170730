// Timers and tweens owned by an object end with it: none of their callbacks runs once the
// owner is gone, not even when the owner goes inside one of them, while timers and tweens
// nobody owns carry on.

#include <flixel/FlxSprite.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxCallbackOwner.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

using flixel::tweens::FlxTween;
using flixel::tweens::FlxTweenManager;
using flixel::util::FlxCallbackOwner;
using flixel::util::FlxTimer;
using flixel::util::FlxTimerManager;

namespace {

class CallbackOwnerTest : public testing::Test {
protected:
    std::shared_ptr<FlxTimerManager> timers = std::make_shared<FlxTimerManager>();
    std::shared_ptr<FlxTweenManager> tweens = std::make_shared<FlxTweenManager>();
    std::vector<std::string> heard;

    void step(double seconds) {
        timers->update(seconds);
        tweens->update(seconds);
    }
    std::shared_ptr<FlxTimer> timer(double seconds, const std::string& name, int loops = 1) {
        return std::make_shared<FlxTimer>(timers)->start(
            seconds, [this, name](FlxTimer&) { heard.push_back(name); }, loops);
    }
    // A number tween that reports every callback it has.
    std::shared_ptr<FlxTween> tween(double seconds, const std::string& name) {
        auto say = [this, name](const std::string& what) { heard.push_back(name + " " + what); };
        return tweens->num(0, 1, seconds,
                           {.onStart = [say](FlxTween&) { say("start"); },
                            .onUpdate = [say](FlxTween&) { say("update"); },
                            .onComplete = [say](FlxTween&) { say("complete"); }},
                           [say](double) { say("value"); });
    }
};

TEST_F(CallbackOwnerTest, OwnedTimersAndTweensEndWithTheirOwner) {
    std::shared_ptr<FlxTimer> heldTimer;
    std::shared_ptr<FlxTween> heldTween;
    auto owner = std::make_unique<FlxCallbackOwner>();
    heldTimer = owner->own(timer(1, "owned timer"));
    owner->own(timer(0.5, "looping timer", 0));
    heldTween = owner->own(tween(1, "owned tween"));
    timer(1, "free timer");
    step(0.5);
    EXPECT_EQ(heard, (std::vector<std::string>{"looping timer", "owned tween start",
                                               "owned tween value", "owned tween update"}));
    heard.clear();

    owner.reset();
    step(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"free timer"}));
    EXPECT_EQ(timers->size(), 0);
    EXPECT_EQ(tweens->size(), 0);
    // Whoever still holds one finds it cancelled with its callbacks dropped, so starting it
    // again cannot reach the owner either.
    EXPECT_TRUE(heldTimer->finished);
    EXPECT_FALSE(heldTimer->onComplete);
    EXPECT_TRUE(heldTween->finished);
    EXPECT_FALSE(heldTween->onStart || heldTween->onUpdate || heldTween->onComplete);
}

TEST_F(CallbackOwnerTest, AnOwnerGoingInsideACallbackStopsEverythingItOwnsAtOnce) {
    struct Box {
        FlxCallbackOwner callbacks;
    };
    auto box = std::make_unique<Box>();
    // Both timers end in the same step: the first drops the box, the second must not run.
    box->callbacks.own(std::make_shared<FlxTimer>(timers)->start(1, [&](FlxTimer&) {
        heard.push_back("first");
        box.reset();
    }));
    box->callbacks.own(timer(1, "second"));
    step(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"first"}));

    // A tween cancelled by its own onStart moves no further in that step.
    heard.clear();
    auto say = [this](const std::string& what) { heard.push_back(what); };
    tweens->num(0, 1, 1,
                {.onStart =
                     [say](FlxTween& t) {
                         say("start");
                         t.cancel();
                     },
                 .onUpdate = [say](FlxTween&) { say("update"); },
                 .onComplete = [say](FlxTween&) { say("complete"); }},
                [say](double) { say("value"); });
    step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"start"}));

    // Nor does one whose onStart drops its owner: the owner's own sprite is not written again.
    struct Fader {
        flixel::FlxSprite sprite;
        FlxCallbackOwner callbacks;
    };
    auto fader = std::make_unique<Fader>();
    fader->callbacks.own(tweens->tween(&fader->sprite, {{"alpha", 0}}, 1,
                                       {.onStart = [&](FlxTween&) { fader.reset(); }}));
    step(2);
    EXPECT_EQ(fader, nullptr);
    EXPECT_EQ(tweens->size(), 0);
}

TEST_F(CallbackOwnerTest, CancelAllLeavesTheOwnerReadyForMore) {
    FlxCallbackOwner owner;
    owner.own(timer(1, "before"));
    owner.own(tween(1, "tween before"));
    owner.cancelAll();
    owner.own(timer(1, "after"));
    step(1);
    EXPECT_EQ(heard, (std::vector<std::string>{"after"}));
}

TEST(CallbackOwnerGlobalTest, StartRunsATimerInTheGlobalManager) {
    auto& global = FlxTimer::globalManager;
    const int before = global->size();
    int calls = 0;
    {
        FlxCallbackOwner owner;
        auto started = owner.start(
            0.5, [&](FlxTimer&) { ++calls; }, 2);
        EXPECT_EQ(started->manager(), global.get());
        EXPECT_TRUE(started->active);
        global->update(0.5);
        EXPECT_EQ(calls, 1);
    }
    global->update(0.5);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(global->size(), before);
}

}  // namespace
