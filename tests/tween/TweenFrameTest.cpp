// Tweens ticked by the game's frame loop: errors from their callbacks reach the uncaught-error
// listeners once, and the game goes on.

#include "engine/HeadlessGame.h"

#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/tweens/FlxTween.h>
#include <haxe/Exception.h>
#include <openfl/events/UncaughtErrorEvent.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using flixel::FlxG;
using flixel::tweens::FlxTween;
using flixel::tweens::FlxTweenManager;
using openfl::events::UncaughtErrorEvent;

namespace {

struct Listener {
    std::vector<std::string> errors;
    Listener() {
        openfl::Lib::current->loaderInfo->uncaughtErrorEvents->addEventListener(
            UncaughtErrorEvent::UNCAUGHT_ERROR, [this](openfl::events::Event& e) {
                errors.push_back(static_cast<UncaughtErrorEvent&>(e).error);
            });
    }
};

TEST(TweenFrameTest, AnErrorInACallbackReachesTheListenerOnceAndTheOtherTweensGoOn) {
    HeadlessGame g([] { return std::make_shared<flixel::FlxState>(); });
    Listener listener;
    auto manager = std::make_shared<FlxTweenManager>();
    FlxG::plugins.add(manager);

    auto s = std::make_shared<flixel::FlxSprite>();
    manager->tween(s, {{"x", 10}}, 0.1,
                   {.onComplete = [](FlxTween&) { throw haxe::Exception("tween failed"); }});
    int completes = 0;
    manager->tween(s, {{"y", 10}}, 0.1, {.onComplete = [&](FlxTween&) { ++completes; }});
    EXPECT_EQ(g.frames(30), 30);
    EXPECT_EQ(listener.errors, (std::vector<std::string>{"tween failed"}));
    EXPECT_EQ(completes, 1);
    EXPECT_EQ(s->x, 10);
    EXPECT_EQ(manager->size(), 0);
    EXPECT_TRUE(g.app->running());
    FlxG::plugins.remove(manager);
}

}  // namespace
