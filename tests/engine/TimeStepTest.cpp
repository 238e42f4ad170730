// Update steps against the virtual clock: the fixed step and its run-time rate, and the
// variable step with its cap.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxState.h>

#include <gtest/gtest.h>

#include <vector>

using flixel::FlxG;

namespace {

class Recorder : public flixel::FlxState {
public:
    std::vector<double> elapsed;
    void update(double e) override {
        elapsed.push_back(e);
        FlxState::update(e);
    }
};

Recorder& recorder() {
    return static_cast<Recorder&>(*FlxG::state);
}

using TimeStepTest = testing_support::GameTest;

TEST_F(TimeStepTest, FixedStepIsExactlyOneOverTheRateAndFollowsRateChanges) {
    HeadlessGame g([] { return std::make_shared<Recorder>(); });
    g.frames(60);  // one simulated second at 60 frames a second
    ASSERT_EQ(recorder().elapsed.size(), 60u);
    for (double e : recorder().elapsed)
        EXPECT_EQ(e, 1.0 / 60);

    recorder().elapsed.clear();
    FlxG::updateFramerate = 120;
    g.frames(60);
    EXPECT_EQ(recorder().elapsed.size(), 120u);
    for (double e : recorder().elapsed)
        EXPECT_EQ(e, 1.0 / 120);
    EXPECT_NEAR(g.backend->now(), 2.0, 1e-9);

    // The draw rate paces the frames themselves.
    FlxG::drawFramerate = FlxG::updateFramerate = 30;
    g.frames(1);  // the new pace applies from the frame after
    recorder().elapsed.clear();
    const double before = g.backend->now();
    g.frames(30);
    EXPECT_EQ(recorder().elapsed.size(), 30u);
    EXPECT_NEAR(g.backend->now() - before, 1.0, 1e-9);
}

TEST_F(TimeStepTest, VariableStepTakesTheFrameTimeCappedByMaxElapsed) {
    HeadlessGame g([] { return std::make_shared<Recorder>(); });
    FlxG::fixedTimestep = false;
    g.frames(3);
    ASSERT_EQ(recorder().elapsed.size(), 3u);
    EXPECT_NEAR(recorder().elapsed.back(), 1.0 / 60, 1e-9);

    g.backend->advance(0.5);  // a hitch
    g.frames(1);
    EXPECT_EQ(recorder().elapsed.back(), 0.1);
    EXPECT_EQ(FlxG::elapsed, 0.1);

    FlxG::maxElapsed = 1;
    g.backend->advance(0.25);
    g.frames(1);
    EXPECT_NEAR(recorder().elapsed.back(), 0.25, 1e-9);
}

TEST_F(TimeStepTest, TicksAndEnterFrameMillisecondsFollowTheClock) {
    HeadlessGame g([] { return std::make_shared<Recorder>(); });
    struct Counter : openfl::display::DisplayObject {
        std::vector<int> deltas;
        void enterFrame(int ms) override { deltas.push_back(ms); }
    };
    auto counter = std::make_shared<Counter>();
    openfl::Lib::current->addChild(counter);
    g.frames(6);
    // 1/60 s frames in whole milliseconds: 17, 16, 17, ... adding up to the clock.
    int sum = 0;
    for (int d : counter->deltas) {
        EXPECT_TRUE(d == 16 || d == 17) << d;
        sum += d;
    }
    EXPECT_EQ(sum, 100);
    EXPECT_EQ(g.game->ticks(), 100);
}

}  // namespace
