// Several listeners hear an animation finish, change frame and loop, after the controller's
// single callback fields, and none is reached once the sprite has gone.

#include "support/Sheets.h"

#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>
#include <flixel/animation/FlxAnimationController.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using flixel::FlxSprite;
using flixel::util::FlxSubscription;

// A sprite with three frames at 60 per second, so one update of 1/60 s advances one frame. The
// time scale is global and is set back to 1 here so that a value left by another test cannot
// change the counts.
std::shared_ptr<FlxSprite> dancer(bool looped) {
    flixel::FlxG::animationTimeScale = 1;
    auto s = std::make_shared<FlxSprite>();
    s->setFrames(sheets::framesNamed(sheets::numbered("step", 3)));
    s->animation.addByPrefix("steps", "step", 60, looped);
    return s;
}

// Holds only a reference, so the caller must keep the sprite alive through every step; a callback
// that drops it needs a loop of its own.
void run(FlxSprite& s, int frames) {
    for (int i = 0; i < frames; ++i)
        s.update(1.0 / 60);
}

TEST(AnimationSignalsTest, EveryListenerHearsAfterTheCallbackField) {
    auto once = dancer(false);
    auto looping = dancer(true);
    std::vector<std::string> heard;
    once->animation.finishCallback = [&](const std::string& n) { heard.push_back("field " + n); };
    once->animation.callback = [&](const std::string&, int, int) {
        heard.push_back("field frame");
    };
    auto a = once->animation.onFinish.add([&](const std::string& n) { heard.push_back("a " + n); });
    auto b = once->animation.onFinish.add([&](const std::string& n) { heard.push_back("b " + n); });
    auto frame =
        once->animation.onFrameChange.add([&](const std::string& n, int number, int index) {
            heard.push_back(n + " " + std::to_string(number) + "/" + std::to_string(index));
        });
    auto loops =
        looping->animation.onLoop.add([&](const std::string& n) { heard.push_back("loop " + n); });
    // A one-shot animation must not report a loop when it ends; if it did, the extra entry would
    // break the exact list below.
    auto neverLoops =
        once->animation.onLoop.add([&](const std::string&) { heard.push_back("wrong loop"); });

    once->animation.play("steps");
    // Five updates outlast the three frames, which shows that the finish is heard once and that
    // later updates add nothing. For each event the field comes first, then the listeners in the
    // order they were added.
    run(*once, 5);
    EXPECT_EQ(heard, (std::vector<std::string>{"field frame", "steps 0/0", "field frame",
                                               "steps 1/1", "field frame", "steps 2/2",
                                               "field steps", "a steps", "b steps"}));
    heard.clear();
    looping->animation.play("steps");
    run(*looping, 7);  // wraps after the third frame and after the sixth
    EXPECT_EQ(heard, (std::vector<std::string>{"loop steps", "loop steps"}));
}

TEST(AnimationSignalsTest, NoListenerIsReachedOnceTheSpriteHasGone) {
    std::vector<std::string> heard;
    // The field drops the sprite when the animation ends, as a cutscene drops its actor.
    auto sprite = dancer(false);
    // The pointer is captured by reference because a copy held in the sprite's own callback would
    // keep the sprite alive. The note is written before the reset, which may destroy this very
    // callback.
    sprite->animation.finishCallback = [&](const std::string&) {
        heard.push_back("field");
        sprite.reset();
    };
    auto listener =
        sprite->animation.onFinish.add([&](const std::string&) { heard.push_back("listener"); });
    sprite->animation.play("steps");
    // Points into the sprite and dangles once the callback has dropped it, so the loop tests the
    // owner before each update.
    auto* controller = &sprite->animation;
    for (int i = 0; i < 5 && sprite; ++i)
        controller->update(1.0 / 60);
    EXPECT_EQ(heard, (std::vector<std::string>{"field"}));

    // destroy() lets go of every listener, as it does of the fields.
    heard.clear();
    auto other = dancer(false);
    auto frames = other->animation.onFrameChange.add(
        [&](const std::string&, int, int) { heard.push_back("frame"); });
    other->animation.destroy();
    other->animation.addByPrefix("steps", "step", 60, false);
    // Adding and playing the animation again gives the old listener frame changes to hear, so an
    // empty list shows that it was let go and not merely that nothing played.
    other->animation.play("steps");
    run(*other, 3);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
