// An object that listens in every way the engine offers, destroyed while all of it is pending:
// its timer, its tween, a stage event listener, a signal, a keyboard listener and animation
// signals. Nothing it registered may call back once it is gone.

#include "support/HeadlessGame.h"
#include "support/Sheets.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/system/frontEnds/SignalFrontEnd.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxCallbackOwner.h>
#include <openfl/display/Stage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using flixel::FlxG;
using flixel::FlxSprite;
using flixel::util::FlxSubscription;
using openfl::events::Event;

namespace {

// Every callback writes through `this`, as the game's objects do.
struct Watcher {
    // A reference to the test's own vector, so what was heard can still be read after the watcher
    // is gone.
    std::vector<std::string>& heard;
    // Holds the timer and the tween, while the tokens below hold the listeners. Every callback
    // captures `this`, so each registration has to end with these members; one that lasted longer
    // would write through a dangling pointer.
    flixel::util::FlxCallbackOwner callbacks;
    FlxSubscription resized, gameResized, keyDown, finished, frameChanged, looped;

    void hear(const std::string& what) { heard.push_back(what); }

    Watcher(std::vector<std::string>& heard, openfl::display::Stage& stage, FlxSprite& dancer,
            FlxSprite& looper, FlxSprite& fading)
        : heard(heard) {
        callbacks.start(0.5, [this](flixel::util::FlxTimer&) { hear("timer"); });
        callbacks.own(flixel::tweens::FlxTween::tween(
            &fading, {{"alpha", 0}}, 0.5,
            {.onComplete = [this](flixel::tweens::FlxTween&) { hear("tween"); }}));
        resized = stage.addEventListener(Event::RESIZE, [this](Event&) { hear("stage resize"); });
        gameResized = FlxG::signals.gameResized.add([this](int, int) { hear("game resized"); });
        keyDown = FlxG::keys.addKeyDownListener([this](int) { hear("key"); });
        finished = dancer.animation.onFinish.add([this](const std::string&) { hear("finish"); });
        frameChanged = dancer.animation.onFrameChange.add(
            [this](const std::string&, int, int) { hear("frame"); });
        looped = looper.animation.onLoop.add([this](const std::string&) { hear("loop"); });
    }
};

class DestroyedListenerTest : public testing::Test {
protected:
    // Declared before the sprites, so the game exists when they are made and is destroyed after
    // them.
    HeadlessGame g{[] { return std::make_shared<flixel::FlxState>(); }};
    std::shared_ptr<FlxSprite> dancer = animated(false);
    std::shared_ptr<FlxSprite> looper = animated(true);
    std::shared_ptr<FlxSprite> fading = std::make_shared<FlxSprite>();

    static std::shared_ptr<FlxSprite> animated(bool looped) {
        auto s = std::make_shared<FlxSprite>();
        s->setFrames(sheets::framesNamed(sheets::numbered("dance", 3)));
        s->animation.addByPrefix("dance", "dance", 30, looped);
        return s;
    }

    // Sets off everything the watcher listens to.
    void provoke(int windowWidth) {
        g.frames(1);
        // Forced, so the second provoke() starts the finished animation again instead of leaving
        // it on its last frame.
        dancer->animation.play("dance", true);
        looper->animation.play("dance", true);
        // Ten steps of 1/60 s are about 0.17 s, and three frames at 30 a second last 0.1 s: enough
        // for the dancer to finish and the looper to wrap. The sprites are in no state, so they
        // are updated by hand.
        for (int i = 0; i < 10; ++i) {
            dancer->update(1.0 / 60);
            looper->update(1.0 / 60);
        }
        // The two calls pass different widths, 1920 and then 1280, so the second one is a real
        // change of size too.
        g.backend->setWindowSize(windowWidth, 720);
        backend::Event key;
        key.type = backend::EventType::KeyDown;
        key.keyCode = 65;
        g.backend->inject(key);
        g.frames(40);  // past the timer and the tween
    }
};

TEST_F(DestroyedListenerTest, NothingCallsBackIntoADestroyedObject) {
    std::vector<std::string> heard;
    auto watcher =
        std::make_unique<Watcher>(heard, *g.app->window()->stage, *dancer, *looper, *fading);
    provoke(1920);
    auto reached = heard;
    // The frame signal comes several times per run, and the order between sources doesn't matter
    // here. Sorting first puts equal names side by side, which std::unique needs.
    std::sort(reached.begin(), reached.end());
    reached.erase(std::unique(reached.begin(), reached.end()), reached.end());
    // Shows that provoke() reaches all eight listeners. Without this, the silence checked later
    // would prove nothing.
    EXPECT_EQ(reached, (std::vector<std::string>{"finish", "frame", "game resized", "key", "loop",
                                                 "stage resize", "timer", "tween"}));

    // Again, with a timer and a tween pending.
    heard.clear();
    // The constructor's timer and tween have already ended, so new ones are needed. These lambdas
    // capture the test's locals and not the watcher: if one did run late, it would leave a word in
    // `heard`.
    watcher->callbacks.start(0.5, [&](flixel::util::FlxTimer&) { heard.push_back("late"); });
    // The first tween left alpha at 0, from where a second fade to 0 would show no movement.
    fading->alpha = 1;
    watcher->callbacks.own(flixel::tweens::FlxTween::tween(
        fading, {{"alpha", 0}}, 0.5,
        {.onComplete = [&](flixel::tweens::FlxTween&) { heard.push_back("late tween"); }}));
    // One frame gets the tween moving, so alpha is below 1 but far from 0 when the watcher goes.
    g.frames(1);
    const double alphaWhenDestroyed = fading->alpha;
    watcher.reset();
    provoke(1280);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // vector.
    EXPECT_TRUE(heard.empty()) << heard.front();
    EXPECT_DOUBLE_EQ(fading->alpha, alphaWhenDestroyed);  // the owned tween stopped with it
    EXPECT_LT(alphaWhenDestroyed, 1.0);
}

}  // namespace
