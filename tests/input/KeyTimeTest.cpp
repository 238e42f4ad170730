// When a key went down: the stamping rules, a display server's key times on our clock, and
// keys handed to their listeners as they arrive between frames, each with its own time.

#include <backend/KeyStamps.h>
#include <backend/ServerKeyClock.h>
#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

namespace {

using flixel::FlxG;
using Key = flixel::input::keyboard::FlxKey;

TEST(KeyStamps, AKeysOwnTimeNeverLiesAfterItsArrivalNorBeforeThePreviousKey) {
    struct Key {
        const char* what;
        double arrival;
        std::optional<double> own;
        double stamped;
    };
    const Key keys[] = {
        {"no time of its own: its arrival", 1.0, std::nullopt, 1.0},
        {"its own time", 2.0, 1.9, 1.9},
        {"a time after its arrival: the arrival", 3.0, 3.5, 3.0},
        {"a time before the previous key's: the previous", 4.0, 2.5, 3.0},
        {"no number: its arrival", 5.0, std::numeric_limits<double>::quiet_NaN(), 5.0},
    };
    backend::KeyStamps stamps;
    for (const Key& key : keys)
        EXPECT_DOUBLE_EQ(stamps.stamp(key.arrival, key.own), key.stamped) << key.what;
}

TEST(ServerKeyClock, ServerMillisecondsOnOurClockOrOnAnotherOne) {
    constexpr double kWrap = 4294967296.0;  // the server's 32-bit count
    struct Key {
        const char* what;
        uint32_t serverMs;
        double arrivalMs;
        double placedMs;
    };
    // On our clock: the middle of the server's millisecond, also across its wrap.
    const Key same[] = {
        {"a key that waited", 1000120, 1000123.75, 1000120.5},
        {"a key taken within half a millisecond", 1000200, 1000200.25, 1000200.25},
        {"over the wrap", uint32_t(kWrap - 3), kWrap + 2.25, kWrap - 2.5},
    };
    backend::ServerKeyClock ours;
    for (const Key& key : same)
        EXPECT_DOUBLE_EQ(ours.toMonotonicMs(key.serverMs, key.arrivalMs), key.placedMs) << key.what;

    // Another clock, 7000 s behind: placed by the fastest key seen yet.
    const auto behind = [](double arrivalMs, double lagMs) {
        return uint32_t(int64_t(std::floor(arrivalMs - 7000000 - lagMs)));
    };
    const Key other[] = {
        {"the first key: its arrival", behind(9000000, 20), 9000000, 9000000},
        {"queued 15 ms longer", behind(9001000, 35), 9001000, 9000985},
        {"a faster key becomes the measure", behind(9002000, 5), 9002000, 9002000},
        {"queued 8 ms longer than that", behind(9003000, 13), 9003000, 9002992},
    };
    backend::ServerKeyClock theirs;
    for (const Key& key : other)
        EXPECT_DOUBLE_EQ(theirs.toMonotonicMs(key.serverMs, key.arrivalMs), key.placedMs)
            << key.what;
}

// A state that counts its update steps and the steps that see ENTER just pressed.
class Steps : public flixel::FlxState {
public:
    int steps = 0;
    std::vector<int> justPressedAt;
    void update(double elapsed) override {
        ++steps;
        if (FlxG::keys.justPressed(Key::ENTER))
            justPressedAt.push_back(steps);
        FlxState::update(elapsed);
    }
};

Steps& steps() {
    return static_cast<Steps&>(*FlxG::state);
}

struct Heard {
    int key;
    double clock;      // the backend's clock when the listener ran
    double eventTime;  // what the keyboard told it
    int steps;         // update steps run by then
};

class KeysAsTheyArrive : public testing_support::GameTest {
protected:
    void SetUp() override {
        game_ = std::make_unique<HeadlessGame>([] { return std::make_shared<Steps>(); });
        game_->frames(3);
        listener_ = FlxG::keys.addKeyDownListener([this](int key) {
            heard.push_back({key, game_->backend->now(), FlxG::keys.eventTime(), steps().steps});
        });
    }
    void down(int key, double time = -1) {
        backend::Event event;
        event.type = backend::EventType::KeyDown;
        event.keyCode = key;
        event.time = time;
        game_->backend->inject(event);
    }
    double now() const { return game_->backend->now(); }

    std::unique_ptr<HeadlessGame> game_;
    flixel::util::FlxSubscription listener_;
    std::vector<Heard> heard;
};

TEST_F(KeysAsTheyArrive, AKeyComingWhileTheLoopWaitsIsHeardThenAndItsFrameSeesItOnce) {
    const double frameStart = now();
    const int stepsBefore = steps().steps;
    const double at = frameStart + 0.006;  // within the wait for the next frame (1/60 s)
    down(Key::ENTER, at);
    game_->frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_DOUBLE_EQ(heard[0].clock, at) << "heard when it came, not at the frame";
    EXPECT_DOUBLE_EQ(heard[0].eventTime, at);
    EXPECT_EQ(heard[0].steps, stepsBefore) << "before the next frame's update";
    EXPECT_GT(now(), at);
    game_->frames(3);
    EXPECT_EQ(steps().justPressedAt, (std::vector<int>{stepsBefore + 1}));
    EXPECT_DOUBLE_EQ(FlxG::keys.eventTime(), now()) << "outside a listener: now";
}

TEST_F(KeysAsTheyArrive, AKeyFromDuringAFrameCarriesItsTimeAndAnUntimedOneWaitsForTheFrame) {
    const double frameStart = now();
    down(Key::A, frameStart - 0.004);  // went down while the last frame was drawn
    down(Key::B);                      // untimed: the frame takes it, stamped then
    down(Key::C, frameStart + 0.002);  // behind an untimed key: order is kept
    game_->frames(1);
    ASSERT_EQ(heard.size(), 3u);
    EXPECT_EQ(heard[0].key, Key::A);
    EXPECT_DOUBLE_EQ(heard[0].clock, frameStart) << "taken as the wait begins";
    EXPECT_DOUBLE_EQ(heard[0].eventTime, frameStart - 0.004);
    const double frame = heard[1].clock;
    EXPECT_NEAR(frame, frameStart + 1.0 / 60, 1e-9);
    EXPECT_EQ(heard[1].key, Key::B);
    EXPECT_DOUBLE_EQ(heard[1].eventTime, frame);
    EXPECT_EQ(heard[2].key, Key::C);
    EXPECT_DOUBLE_EQ(heard[2].clock, frame);
    EXPECT_DOUBLE_EQ(heard[2].eventTime, frame) << "no earlier than the key before it";
}

TEST_F(KeysAsTheyArrive, AKeyStampedAfterTheNextFrameWaitsForItsTime) {
    const double at = now() + 1.5 / 60;
    down(Key::ENTER, at);
    game_->frames(1);
    EXPECT_TRUE(heard.empty());
    game_->frames(1);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_DOUBLE_EQ(heard[0].clock, at);
}

}  // namespace
