// The fort stage's runners over a small fixture sheet: where the song time puts them, when they
// are drawn, the shot and its offset, and the kill once the shot has played.

#include "support/CharacterFixture.h"

#include "Conductor.h"
#include "TroopersBG.h"

#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {

using character_test::numbered;
using character_test::operator+;

// Drives single runners by writing a song time into Conductor and calling update, which is how
// each test moves one. While a runner is before its strumTime its x is worked out from the
// distance in time; once past it, the shot plays where the runner stands and the runner is killed
// when that animation ends. SetUp fixes the sheet, the screen width and the random seed, and the
// expected numbers rest on these. strumTime has to be set on a runner before its first frame,
// since the position and the shot are both measured from it.
class TroopersBGTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        // The two shots differ in length, 3 and 4 frames, so a test can tell which one a runner
        // picked from numFrames alone.
        addSheet("trooperKilled1", numbered("trooper running", 6) + numbered("Trooper Shot 1", 3) +
                                       numbered("Trooper Shot 2", 4));
        flixel::FlxG::width = 1280;
        flixel::FlxG::random.setInitialSeed(4242);
    }

    // One frame at song time t (ms).
    static void frameAt(TroopersBG& runner, double t) {
        // The song time goes in first because update reads it for the position; the 1/60 s passed
        // to update only moves the animation on.
        Conductor::songPosition = t;
        runner.update(1.0 / 60);
    }

private:
};

TEST_F(TroopersBGTest, RunsFromARandomFrameAtFourFifthsSize) {
    TroopersBG runner(5, 6, true);
    EXPECT_DOUBLE_EQ(runner.strumTime, 0);
    EXPECT_DOUBLE_EQ(runner.fortSpeed, 0.7);
    EXPECT_TRUE(runner.goingRight);
    EXPECT_DOUBLE_EQ(runner.y, 6);
    EXPECT_EQ(runner.animation.name(), "run");
    auto run = runner.animation.getByName("run");
    auto shot = runner.animation.getByName("shot");
    ASSERT_TRUE(run && shot);
    EXPECT_EQ(run->numFrames(), 6);
    EXPECT_TRUE(run->looped);
    EXPECT_DOUBLE_EQ(run->frameRate, 24);
    EXPECT_FALSE(shot->looped);
    EXPECT_TRUE(shot->numFrames() == 3 || shot->numFrames() == 4);
    EXPECT_NEAR(runner.width, 32, 1e-6);  // int(0.8 x 40)
    EXPECT_NEAR(runner.height, 16, 1e-6);
}

TEST_F(TroopersBGTest, RunnersStartOutOfStepAndPickEitherShot) {
    std::set<int> startFrames, shotLengths;
    for (int i = 0; i < 30; ++i) {
        TroopersBG runner(0, 0, false);
        startFrames.insert(runner.animation.curAnim->curFrame());
        shotLengths.insert(runner.animation.getByName("shot")->numFrames());
    }
    // With six run frames, more than two different starts among thirty runners shows that the
    // start is drawn and not fixed.
    EXPECT_GT(startFrames.size(), 2u);
    EXPECT_EQ(shotLengths, (std::set<int>{3, 4}));
}

TEST_F(TroopersBGTest, PositionFollowsTheSongTime) {
    struct Case {
        bool right;
        double t;
        double x;
    } cases[] = {
        {false, 4000, 1647.2},  // 0.74 x 1280 + 1000 x 0.7
        {false, 5000, 947.2},   // at the shot time
        {true, 4000, -674.4},   // 0.02 x 1280 - 700
        {true, 5000, 25.6},
    };
    for (const auto& c : cases) {
        TroopersBG runner(0, 0, c.right);
        runner.strumTime = 5000;
        frameAt(runner, c.t);
        EXPECT_NEAR(runner.x, c.x, 1e-9) << c.right << " " << c.t;
        // At exactly strumTime the runner still runs, so the shot needs a song time past it.
        EXPECT_EQ(runner.animation.name(), "run");
    }
    TroopersBG moved(0, 0, false);
    moved.strumTime = 5000;
    // For a runner going left the offset is added to the place it reaches at the shot time: 947.2
    // + 100 = 1047.2.
    moved.endingOffset = 100;
    frameAt(moved, 5000);
    EXPECT_NEAR(moved.x, 1047.2, 1e-9);
}

TEST_F(TroopersBGTest, DrawnOnlyInsideTheRangeFromThePositionBeforeTheMove) {
    struct Case {
        double x;
        bool visible;
    } cases[] = {{-639, true}, {-640, false}, {1535, true}, {1536, false}};
    for (const auto& c : cases) {
        TroopersBG runner(0, 0, false);
        runner.strumTime = 5000;
        runner.x = c.x;
        frameAt(runner, 4000);  // moves the runner to 1647.2, out of range
        EXPECT_EQ(runner.visible, c.visible) << c.x;
    }
    TroopersBG runner(0, 0, false);
    runner.strumTime = 5000;
    frameAt(runner, 4000);
    // This frame judges the 1647.2 left by the frame before; its own move only reaches 947.2 + 984
    // x 0.7 = 1636, which is out of range too.
    frameAt(runner, 4016);
    EXPECT_FALSE(runner.visible);  // still beyond 1.2 x the width
}

TEST_F(TroopersBGTest, ShotStopsTheRunAndTheRunnerDiesWhenItHasPlayed) {
    for (bool right : {true, false}) {
        SCOPED_TRACE(right ? "going right" : "going left");
        TroopersBG runner(0, 0, right);
        runner.strumTime = 5000;
        const auto offsetBefore = runner.offset;
        frameAt(runner, 4990);
        EXPECT_EQ(runner.animation.name(), "run");
        frameAt(runner, 5010);
        EXPECT_EQ(runner.animation.name(), "shot");
        const double stopped = runner.x;
        // The shot frame still moves the runner to its place at 5010, 10 ms x 0.7 = 7 past the
        // mark in its direction, and it stops there.
        EXPECT_NEAR(stopped, right ? 25.6 + 7 : 947.2 - 7, 1e-9);
        if (right)
            EXPECT_EQ(runner.offset, flixel::math::FlxPoint(300, 200));
        else
            EXPECT_EQ(runner.offset, offsetBefore);

        const int shotFrames = runner.animation.getByName("shot")->numFrames();
        int updates = 0;
        int finishedIn = -1;
        runner.animation.finishCallback = [&](const std::string& name) {
            if (name == "shot")
                finishedIn = updates;
        };
        // The kill clears exists and ends the loop; the cap of 100 turns a runner that never dies
        // into a failure instead of a hang.
        while (runner.exists && updates < 100) {
            ++updates;
            frameAt(runner, 5010 + 16.0 * updates);
            // The song time goes on by 16 ms a turn, so an x still tied to it would drift by about
            // 11 each time.
            EXPECT_DOUBLE_EQ(runner.x, stopped);
        }
        // Dead in the very update in which the shot finished.
        EXPECT_EQ(finishedIn, updates);
        EXPECT_FALSE(runner.alive);
        // The last frame is shown for its full 1/24 s: about 2.5 frames of 1/60 s each.
        EXPECT_NEAR(updates, shotFrames * 2.5, 2);
    }
}

}  // namespace
