// The coach stage: the fast car's pass and the minions kill sequence.

#include "BackgroundDancer.h"
#include "StagePlayFixture.h"

#include <flixel/group/FlxTypedGroup.h>

#include <cmath>

namespace {

TEST_F(StagePlayTest, TheCarSpeedIsItsRandomDistanceTimesThreeOverTheFrameTime) {
    PlayState& play = start("coach");
    flixel::FlxG::elapsed = 1.0 / 60;
    flixel::FlxG::random.setInitialSeed(77);
    play.fastCarDrive();
    flixel::FlxG::random.setInitialSeed(77);
    flixel::FlxG::random.int_(0, 1);  // the sound's digit comes first
    const int distance = flixel::FlxG::random.int_(170, 220);
    EXPECT_DOUBLE_EQ(play.fastCar->velocity.x, distance / (1.0 / 60) * 3);
    EXPECT_FALSE(play.fastCarCanDrive);
    EXPECT_TRUE(play.carTimer);
}

TEST_F(StagePlayTest, AFrameOfNoTimeSendsTheCarAtAFiniteSpeed) {
    PlayState& play = start("coach");
    flixel::FlxG::elapsed = 0;
    play.fastCarDrive();
    EXPECT_TRUE(std::isfinite(play.fastCar->velocity.x));
    EXPECT_GT(play.fastCar->velocity.x, 0);
}

TEST_F(StagePlayTest, NoSecondCarWhileOneDrivesAndTwoSecondsLaterItIsParked) {
    PlayState& play = start("coach");
    flixel::FlxG::elapsed = kFrame;
    play.fastCarDrive();
    const double speed = play.fastCar->velocity.x;
    for (int b = 1; b <= 80; ++b) {
        beat(b);
        EXPECT_DOUBLE_EQ(play.fastCar->velocity.x, speed) << "beat " << b;
    }
    for (int i = 0; i < 119; ++i)
        frame();
    EXPECT_FALSE(play.fastCarCanDrive);
    frame();
    frame();
    EXPECT_TRUE(play.fastCarCanDrive);
    EXPECT_FALSE(play.carTimer);
    EXPECT_DOUBLE_EQ(play.fastCar->x, -12600);
    EXPECT_GE(play.fastCar->y, 140);
    EXPECT_LE(play.fastCar->y, 250);
    EXPECT_EQ(play.fastCar->y, std::floor(play.fastCar->y));
    EXPECT_DOUBLE_EQ(play.fastCar->velocity.x, 0);
}

TEST_F(StagePlayTest, ParkedCarsAreSentOnSomeBeats) {
    PlayState& play = start("coach");
    play.resetFastCar();
    int sent = 0;
    for (int b = 1; b <= 200; ++b) {
        beat(b);
        if (!play.fastCarCanDrive) {
            ++sent;
            play.resetFastCar();
        }
    }
    // A 10 % chance a beat, seeded.
    EXPECT_GE(sent, 8);
    EXPECT_LE(sent, 40);
}

struct Refusal {
    const char* name;
    void (*arrange)(PlayState&);
};

class KillMinionsRefusalTest : public StagePlayTest,
                               public ::testing::WithParamInterface<Refusal> {};

TEST_P(KillMinionsRefusalTest, LeavesThePoleParked) {
    PlayState& play = start("coach");
    GetParam().arrange(play);
    const double poleX = play.coachMetalPole->x;
    const int state = play.coachKillingState;
    play.killMinions();
    EXPECT_DOUBLE_EQ(play.coachMetalPole->x, poleX);
    EXPECT_EQ(play.coachKillingState, state);
}

INSTANTIATE_TEST_SUITE_P(
    Refusals, KillMinionsRefusalTest,
    ::testing::Values(Refusal{"ViolenceOff", [](PlayState&) { ClientPrefs::violence = false; }},
                      Refusal{"LowQuality", [](PlayState&) { ClientPrefs::lowQuality = true; }},
                      Refusal{"AnotherStage", [](PlayState& p) { p.curStage = "harbor"; }},
                      Refusal{"AlreadyRunning",
                              [](PlayState& p) {
                                  p.killMinions();
                                  p.coachMetalPole->x = 300;
                              }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(StagePlayTest, KillMinionsOffTheCoachStageDoesNothing) {
    PlayState& play = start("harbor");
    play.killMinions();
    play.resetCoachKill();
    EXPECT_EQ(play.coachKillingState, 0);
}

TEST_F(StagePlayTest, TheKillSequenceRunsItsStatesOnFixedFramesAndEndsParked) {
    PlayState& play = start("coach");
    play.killMinions();
    EXPECT_EQ(play.coachKillingState, 1);
    EXPECT_DOUBLE_EQ(play.coachMetalPole->x, -400);
    EXPECT_TRUE(play.coachMetalPole->visible);
    EXPECT_TRUE(play.coachLight->visible);
    EXPECT_FALSE(play.coachCorpse->visible);

    std::vector<std::pair<int, int>> changes;  // (frame, new state)
    int state = 1;
    std::size_t mostParts = 0;
    for (int f = 1; f <= 600 && !(changes.size() && state == 0); ++f) {
        frame();
        mostParts = std::max(mostParts, std::size_t(play.grpCoachParticles->length()));
        if (play.coachKillingState != state) {
            state = play.coachKillingState;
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
         {play.coachMetalPole, play.coachLight, play.coachCorpse, play.coachCorpseTwo}) {
        EXPECT_DOUBLE_EQ(part->x, -500);
        EXPECT_FALSE(part->visible);
    }
    EXPECT_DOUBLE_EQ(play.bgCoach->x, -150);
    for (int i = 0; i < 5; ++i)
        EXPECT_DOUBLE_EQ(play.grpCoachDancers->members[std::size_t(i)]->x, 370.0 * i - 150 + 280);
}

TEST_F(StagePlayTest, FinishedPartsAreClearedFromTheRoof) {
    PlayState& play = start("coach");
    play.killMinions();
    for (int f = 0; f < 600 && play.coachKillingState != 0; ++f)
        frame();
    for (int f = 0; f < 60; ++f)
        frame();
    EXPECT_EQ(play.grpCoachParticles->length(), 0);
}

}  // namespace
