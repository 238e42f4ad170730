// The coach stage: the fast car's pass and the minions kill sequence.

#include "BackgroundDancer.h"
#include "StagePlayFixture.h"
#include "stages/CoachStage.h"
#include "stages/StageTable.h"
#include "support/StageOf.h"

#include <flixel/group/FlxTypedGroup.h>

#include <cmath>

namespace {

using stage_test::stageAs;
using stage_test::stageIf;

// The speed rests on a random draw, so the test replays the generator to learn which distance was
// drawn. At 1/60 s a frame a distance of 200 gives 200 * 60 * 3 = 36000 pixels a second.
TEST_F(StagePlayTest, TheCarSpeedIsItsRandomDistanceTimesThreeOverTheFrameTime) {
    PlayState& play = start("coach");
    flixel::FlxG::elapsed = 1.0 / 60;
    flixel::FlxG::random.setInitialSeed(77);
    stageAs<CoachStage>(play).fastCarDrive();
    // Setting the same seed again restarts the sequence fastCarDrive consumed. The draws below
    // must keep its order and ranges, or distance comes out as another number.
    flixel::FlxG::random.setInitialSeed(77);
    flixel::FlxG::random.int_(0, 1);  // the sound's digit comes first
    const int distance = flixel::FlxG::random.int_(170, 220);
    EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).fastCar->velocity.x, distance / (1.0 / 60) * 3);
    EXPECT_FALSE(stageAs<CoachStage>(play).fastCarCanDrive);
    EXPECT_TRUE(stageAs<CoachStage>(play).carTimer);
}

// The speed is a distance divided by the frame time, so an elapsed of 0 would give infinity
// without a guard, and an infinite velocity would spoil the car's position for good.
TEST_F(StagePlayTest, AFrameOfNoTimeSendsTheCarAtAFiniteSpeed) {
    PlayState& play = start("coach");
    flixel::FlxG::elapsed = 0;
    stageAs<CoachStage>(play).fastCarDrive();
    EXPECT_TRUE(std::isfinite(stageAs<CoachStage>(play).fastCar->velocity.x));
    EXPECT_GT(stageAs<CoachStage>(play).fastCar->velocity.x, 0);
}

TEST_F(StagePlayTest, NoSecondCarWhileOneDrivesAndTwoSecondsLaterItIsParked) {
    PlayState& play = start("coach");
    flixel::FlxG::elapsed = kFrame;
    stageAs<CoachStage>(play).fastCarDrive();
    const double speed = stageAs<CoachStage>(play).fastCar->velocity.x;
    // A second drive would draw a new distance and so change the speed, which makes an unchanged
    // velocity the sign that these beats sent no other car.
    for (int b = 1; b <= 80; ++b) {
        beat(b);
        EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).fastCar->velocity.x, speed) << "beat " << b;
    }
    // At 60 frames a second the two seconds last 120 frames, so after 119 the timer is still
    // pending.
    for (int i = 0; i < 119; ++i)
        frame();
    EXPECT_FALSE(stageAs<CoachStage>(play).fastCarCanDrive);
    // The second of these frames leaves room for rounding in the summed frame times, which may
    // fall just short of two seconds after 120.
    frame();
    frame();
    EXPECT_TRUE(stageAs<CoachStage>(play).fastCarCanDrive);
    EXPECT_FALSE(stageAs<CoachStage>(play).carTimer);
    EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).fastCar->x, -12600);
    EXPECT_GE(stageAs<CoachStage>(play).fastCar->y, 140);
    EXPECT_LE(stageAs<CoachStage>(play).fastCar->y, 250);
    // Equality with its own floor shows that the new height is a whole number between 140 and 250.
    EXPECT_EQ(stageAs<CoachStage>(play).fastCar->y,
              std::floor(stageAs<CoachStage>(play).fastCar->y));
    EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).fastCar->velocity.x, 0);
}

TEST_F(StagePlayTest, ParkedCarsAreSentOnSomeBeats) {
    PlayState& play = start("coach");
    // The car has to be parked first, because a beat sends it just when fastCarCanDrive is true.
    stageAs<CoachStage>(play).resetFastCar();
    int sent = 0;
    for (int b = 1; b <= 200; ++b) {
        beat(b);
        // A cleared flag means this beat sent the car. Parking it at once gives the next beat a
        // fresh chance instead of the two-second wait. Over 200 beats about 20 cars are expected,
        // so the bounds of 8 and 40 are wide.
        if (!stageAs<CoachStage>(play).fastCarCanDrive) {
            ++sent;
            stageAs<CoachStage>(play).resetFastCar();
        }
    }
    // A 10 % chance a beat, seeded.
    EXPECT_GE(sent, 8);
    EXPECT_LE(sent, 40);
}

// A stage taken off its play for a while.
std::unique_ptr<Stage>& parkedStage() {
    // The static owner outlives the lambda that fills it. Moving a unique_ptr leaves the stage at
    // the same address, so a reference taken before the move still holds.
    static std::unique_ptr<Stage> parked;
    return parked;
}

// One condition under which the kill sequence must not start. The name becomes part of the test's
// name, so it has to stay unique and free of spaces; arrange is a plain function pointer, so its
// lambda can't capture.
struct Refusal {
    const char* name;
    void (*arrange)(PlayState&);
};

class KillMinionsRefusalTest : public StagePlayTest,
                               public ::testing::WithParamInterface<Refusal> {};

TEST_P(KillMinionsRefusalTest, LeavesThePoleParked) {
    PlayState& play = start("coach");
    // The reference is taken before arrange runs, since one case swaps play.stage for a harbor and
    // a later stageAs would not find the coach. The stage is also built in full quality first, so
    // the LowQuality case still has a pole to read.
    CoachStage& coach = stageAs<CoachStage>(play);
    GetParam().arrange(play);
    // Both values are read after arrange, so the AlreadyRunning case compares with x 300 and state
    // 1 rather than with the parked pole.
    const double poleX = coach.coachMetalPole->x;
    const int state = coach.coachKillingState;
    play.stage->killMinions();
    EXPECT_DOUBLE_EQ(coach.coachMetalPole->x, poleX);
    EXPECT_EQ(coach.coachKillingState, state);
    // Without this the static would keep the coach stage alive past the end of the test.
    parkedStage().reset();
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, KillMinionsRefusalTest,
    ::testing::Values(Refusal{"ViolenceOff", [](PlayState&) { ClientPrefs::violence = false; }},
                      Refusal{"LowQuality", [](PlayState&) { ClientPrefs::lowQuality = true; }},
                      Refusal{"AnotherStage",
                              [](PlayState& p) {
                                  // The coach is kept aside (its pieces are looked at) while
                                  // the play is on the harbor.
                                  parkedStage() = std::move(p.stage);
                                  p.stage = stage_table::make("harbor", p);
                              }},
                      Refusal{"AlreadyRunning",
                              [](PlayState& p) {
                                  p.stage->killMinions();
                                  // 300 differs from the starting x of -400, so a restarted
                                  // sequence would show up as a jump back.
                                  stageAs<CoachStage>(p).coachMetalPole->x = 300;
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagePlayTest, KillMinionsOffTheCoachStageDoesNothing) {
    PlayState& play = start("harbor");
    play.stage->killMinions();
    EXPECT_EQ(stageIf<CoachStage>(play), nullptr) << "no coach, no kill sequence";
}

TEST_F(StagePlayTest, TheKillSequenceRunsItsStatesOnFixedFramesAndEndsParked) {
    PlayState& play = start("coach");
    play.stage->killMinions();
    EXPECT_EQ(stageAs<CoachStage>(play).coachKillingState, 1);
    EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).coachMetalPole->x, -400);
    EXPECT_TRUE(stageAs<CoachStage>(play).coachMetalPole->visible);
    EXPECT_TRUE(stageAs<CoachStage>(play).coachLight->visible);
    EXPECT_FALSE(stageAs<CoachStage>(play).coachCorpse->visible);

    std::vector<std::pair<int, int>> changes;  // (frame, new state)
    int state = 1;
    std::size_t mostParts = 0;
    // The cap of 600 frames keeps a stuck sequence from looping forever; the check on four changes
    // then reports it.
    for (int f = 1; f <= 600 && !(changes.size() && state == 0); ++f) {
        frame();
        // The peak is kept because finished parts leave the group, so the length at the end would
        // say nothing about the burst.
        mostParts =
            std::max(mostParts, std::size_t(stageAs<CoachStage>(play).grpCoachParticles->length()));
        if (stageAs<CoachStage>(play).coachKillingState != state) {
            state = stageAs<CoachStage>(play).coachKillingState;
            changes.emplace_back(f, state);
        }
    }
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes[0].second, 2);
    EXPECT_EQ(changes[1].second, 3);
    EXPECT_EQ(changes[2].second, 4);
    EXPECT_EQ(changes[3].second, 0);
    // The pole sweeps 5000 pixels a second from -400 past twice the game width.
    EXPECT_EQ(changes[0].first, 36);
    EXPECT_LT(changes[0].first, changes[1].first);
    EXPECT_LT(changes[1].first, changes[2].first);
    EXPECT_LT(changes[2].first, changes[3].first);

    // Dancers 0 and 3 burst into four parts each.
    EXPECT_GE(mostParts, 8u);
    for (const auto& part :
         {stageAs<CoachStage>(play).coachMetalPole, stageAs<CoachStage>(play).coachLight,
          stageAs<CoachStage>(play).coachCorpse, stageAs<CoachStage>(play).coachCorpseTwo}) {
        EXPECT_DOUBLE_EQ(part->x, -500);
        EXPECT_FALSE(part->visible);
    }
    EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).bgCoach->x, -150);
    // The dancers end at 130, 500, 870, 1240 and 1610, measured from the roof's x of -150. That is
    // 40 to the left of where the stage first builds them.
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).grpCoachDancers->members[std::size_t(i)]->x,
                         370.0 * i - 150 + 280);
}

TEST_F(StagePlayTest, FinishedPartsAreClearedFromTheRoof) {
    PlayState& play = start("coach");
    play.stage->killMinions();
    for (int f = 0; f < 600 && stageAs<CoachStage>(play).coachKillingState != 0; ++f)
        frame();
    // The state can return to 0 while parts are still playing, so one more second is run before
    // the group is counted.
    for (int f = 0; f < 60; ++f)
        frame();
    EXPECT_EQ(stageAs<CoachStage>(play).grpCoachParticles->length(), 0);
}

}  // namespace
