// The headless game's helpers: stepping until something holds, and keys going down and up.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>

#include <gtest/gtest.h>

#include <string>

namespace {

using flixel::FlxG;
using flixel::input::keyboard::FlxKey;

class Counting : public flixel::FlxState {
public:
    // Static because the tests pass the game a factory and do not hold the state it makes. The
    // count outlives any one game, so a test must reset it first.
    static inline int updates = 0;
    void update(double elapsed) override {
        flixel::FlxState::update(elapsed);
        ++updates;
    }
};

using HeadlessGameTest = testing_support::GameTest;

TEST_F(HeadlessGameTest, RunUntilStopsWhenItHoldsOrSaysItNeverDid) {
    Counting::updates = 0;
    HeadlessGame g([] { return std::make_shared<Counting>(); });
    // The condition is met after three frames, well inside the limit of 10, so the result must be
    // true and the remaining seven frames must not run.
    const auto held = g.runUntil([] { return Counting::updates >= 3; }, 10);
    EXPECT_TRUE(held);
    EXPECT_EQ(Counting::updates, 3);  // no frame past the one that made it hold
    EXPECT_NE(std::string(held.message()).find("held after"), std::string::npos);

    const auto missed = g.runUntil([] { return false; }, 5);
    EXPECT_FALSE(missed);
    // Three updates from the first call plus five from the one that gave up.
    EXPECT_EQ(Counting::updates, 8);  // exactly the limit ran
    EXPECT_EQ(std::string(missed.message()), "still false after 5 frames");
}

TEST_F(HeadlessGameTest, PressAndReleaseReachTheKeyboardInTheNextFrame) {
    HeadlessGame g([] { return std::make_shared<flixel::FlxState>(); });
    g.frames(1);
    // A press does not show at once: the key still reads as up until a frame has run.
    g.press(FlxKey::A);
    EXPECT_FALSE(FlxG::keys.pressed(FlxKey::A));
    g.frames(1);
    EXPECT_TRUE(FlxG::keys.pressed(FlxKey::A));
    g.release(FlxKey::A);
    g.frames(1);
    EXPECT_FALSE(FlxG::keys.pressed(FlxKey::A));
}

}  // namespace
