// Errors escaping a frame reach the uncaught-error listeners once; with none, the loop ends.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxState.h>
#include <flixel/util/FlxTimer.h>
#include <haxe/Exception.h>
#include <openfl/events/UncaughtErrorEvent.h>

#include <gtest/gtest.h>

#include <stdexcept>

using flixel::FlxG;
using openfl::events::UncaughtErrorEvent;

namespace {

// Throws from a state's update or from a timer callback and checks where the error ends up. With a
// listener registered, the error arrives there as text and the frames go on; without one, or when
// the listener itself throws, exec() returns 1 and the message is printed to stderr. The update
// counter goes up before it is compared, so one state throws at a single update and later frames
// run normally.
class Thrower : public flixel::FlxState {
public:
    int throwAtUpdate = 2;
    int updates = 0;
    void update(double e) override {
        if (++updates == throwAtUpdate)
            throw haxe::Exception("Unexpected null gamepad. id:0");
        FlxState::update(e);
    }
};

struct Listener {
    std::vector<std::string> errors;
    // Declared after the vector, so it is destroyed first. The handler captures this, so a
    // Listener must stay where it was built and not be copied or moved.
    flixel::util::FlxSubscription subscription;
    Listener() {
        subscription = openfl::Lib::current->loaderInfo->uncaughtErrorEvents->addEventListener(
            UncaughtErrorEvent::UNCAUGHT_ERROR, [this](openfl::events::Event& e) {
                errors.push_back(static_cast<UncaughtErrorEvent&>(e).error);
            });
    }
};

using UncaughtErrorTest = testing_support::GameTest;

TEST_F(UncaughtErrorTest, AnErrorInUpdateReachesTheListenerExactlyOnce) {
    HeadlessGame g([] { return std::make_shared<Thrower>(); });
    Listener listener;
    // All five frames are counted, although the second one threw.
    EXPECT_EQ(g.frames(5), 5);
    EXPECT_EQ(listener.errors, (std::vector<std::string>{"Unexpected null gamepad. id:0"}));
    EXPECT_TRUE(g.app->running());
}

TEST_F(UncaughtErrorTest, TimerCallbacksAndNullErrorsAreGuardedToo) {
    HeadlessGame g([] {
        auto s = std::make_shared<Thrower>();
        // The counter starts at 0 and only goes up, so this state never throws and the timer is
        // the only source of errors.
        s->throwAtUpdate = -1;
        return s;
    });
    Listener listener;
    std::make_shared<flixel::util::FlxTimer>()->start(
        0.05, [](flixel::util::FlxTimer&) { throw nullptr; });
    int later = 0;
    std::make_shared<flixel::util::FlxTimer>()->start(0.05,
                                                      [&](flixel::util::FlxTimer&) { ++later; });
    g.frames(10);
    // A thrown null pointer carries no message and is reported as the text "null". The timer runs
    // once, so there is one entry in ten frames.
    EXPECT_EQ(listener.errors, (std::vector<std::string>{"null"}));
    EXPECT_EQ(later, 1);  // the other timer of that step still ran
}

TEST_F(UncaughtErrorTest, WithoutAListenerTheLoopEndsWithCodeOne) {
    HeadlessGame g([] { return std::make_shared<Thrower>(); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(g.app->exec(), 1);
    const std::string printed = testing::internal::GetCapturedStderr();
    EXPECT_NE(printed.find("Unexpected null gamepad. id:0"), std::string::npos);
    // The state throws at its second update, and the loop stops with that frame counted.
    EXPECT_EQ(g.app->frameCount(), 2u);
}

TEST_F(UncaughtErrorTest, AnErrorInsideTheListenerEndsTheLoop) {
    HeadlessGame g([] { return std::make_shared<Thrower>(); });
    auto failing = openfl::Lib::current->loaderInfo->uncaughtErrorEvents->addEventListener(
        UncaughtErrorEvent::UNCAUGHT_ERROR,
        [](openfl::events::Event&) { throw std::runtime_error("handler failed"); });
    testing::internal::CaptureStderr();
    EXPECT_EQ(g.app->exec(), 1);
    // What gets printed is the listener's own error, which is why its text differs from the
    // state's.
    EXPECT_NE(testing::internal::GetCapturedStderr().find("handler failed"), std::string::npos);
}

}  // namespace
