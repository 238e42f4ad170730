// The three stages as built: each stage's pieces, in drawing order, with their images,
// places, scroll factors and sizes, in full and in low quality.

#include "BackgroundDancer.h"
#include "StagePlayFixture.h"
#include "stages/CoachStage.h"
#include "stages/EerieStage.h"
#include "stages/HarborStage.h"
#include "support/StageOf.h"

#include <flixel/group/FlxTypedGroup.h>

namespace {

using stage_test::stageAs;

// One row of the table: a stage, its quality and the pieces expected behind the partner.
struct StageCase {
    const char* stage;
    bool lowQuality;
    // Listed from back to front. Each entry holds the image, x and y, the two scroll factors, then
    // width and height, so {"harbor/sky", -100, 0, 0.1, 0.1, 1800, 900} is a 1800 by 900 picture
    // at (-100, 0) that scrolls at a tenth of the camera's speed.
    std::vector<StagePiece> behindPartner;
};

class StageTableTest : public StagePlayTest, public ::testing::WithParamInterface<StageCase> {};

TEST_P(StageTableTest, BuildsThePiecesOfItsTableInOrder) {
    // The setting has to be in place before start(), because a stage decides which pieces to
    // create while it is being built.
    ClientPrefs::lowQuality = GetParam().lowQuality;
    start(GetParam().stage);
    // The lists include pieces that start hidden, such as the coach's pole. Pieces drawn in front
    // of the partner, such as the coach itself, are covered by the tests below.
    expectPieces(piecesBehindPartner(), GetParam().behindPartner);
}

// Sizes are the generated images' (or sheet frames'), "fit" ones scaled by their factor.
INSTANTIATE_TEST_SUITE_P(
    Stages, StageTableTest,
    ::testing::Values(StageCase{"eerie", false, {{"gloom_bg", -200, -100, 1, 1, 2000, 1200}}},
                      StageCase{"eerie", true, {{"gloom_bg_low", -200, -100, 1, 1, 2000, 1200}}},
                      StageCase{"harbor",
                                false,
                                {{"harbor/sky", -100, 0, 0.1, 0.1, 1800, 900},
                                 {"harbor/city", -10, 0, 0.3, 0.3, 1700, 850},
                                 {"harbor/window", -10, 0, 0.3, 0.3, 1700, 850},
                                 {"harbor/behindTrain", -40, 50, 1, 1, 2400, 1100},
                                 {"harbor/train", 2000, 360, 1, 1, 4096, 340},
                                 {"harbor/street", -40, 50, 1, 1, 2400, 1100}}},
                      StageCase{"harbor",
                                true,
                                {{"harbor/city", -10, 0, 0.3, 0.3, 1700, 850},
                                 {"harbor/window", -10, 0, 0.3, 0.3, 1700, 850},
                                 {"harbor/train", 2000, 360, 1, 1, 4096, 340},
                                 {"harbor/street", -40, 50, 1, 1, 2400, 1100}}},
                      // The pole, its light and the corpses start parked at x -500.
                      StageCase{"coach",
                                false,
                                {{"coach/coachSunset", -120, -50, 0.1, 0.1, 1700, 950},
                                 {"gore/metalPole", -500, 220, 0.4, 0.4, 120, 1000},
                                 {"coach/bgCoach", -150, 480, 0.4, 0.4, 2100, 340},
                                 {"gore/noooooo", -500, 90, 0.4, 0.4, 420, 420},
                                 {"gore/noooooo", -500, 220, 0.4, 0.4, 420, 420},
                                 {"gore/coldHeartKiller", -500, 140, 0.4, 0.4, 360, 140}}},
                      StageCase{
                          "coach", true, {{"coach/coachSunset", -120, -50, 0.1, 0.1, 1700, 950}}}),
    [](const auto& info) {
        // Each stage appears twice, so the quality is added to keep the names unique, as
        // googletest requires: eerieFull and eerieLow.
        return std::string(info.param.stage) + (info.param.lowQuality ? "Low" : "Full");
    });

TEST_F(StagePlayTest, TheWhiteFlashOfTheEerieStageIsDrawnOverTheCharacters) {
    PlayState& play = start("eerie");
    ASSERT_TRUE(stageAs<EerieStage>(play).gloomWhite);
    // Coming right after the hero's group, the overlay is drawn over the characters.
    EXPECT_EQ(play.indexOf(stageAs<EerieStage>(play).gloomWhite), play.indexOf(play.heroGroup) + 1);
    EXPECT_DOUBLE_EQ(stageAs<EerieStage>(play).gloomWhite->x, -800);
    EXPECT_DOUBLE_EQ(stageAs<EerieStage>(play).gloomWhite->y, -400);
    // With a scroll factor of 0 the overlay stays with the view however far the camera travels.
    EXPECT_EQ(stageAs<EerieStage>(play).gloomWhite->scrollFactor, flixel::math::FlxPoint(0, 0));
    // From (-800, -400) a size of 2560 by 1440 reaches (1760, 1040). That overlaps a 1280 by 720
    // view by at least 320 pixels on each side, so the edges stay out of sight when the camera
    // zooms out somewhat.
    EXPECT_DOUBLE_EQ(stageAs<EerieStage>(play).gloomWhite->width, 2 * 1280);
    EXPECT_DOUBLE_EQ(stageAs<EerieStage>(play).gloomWhite->height, 2 * 720);
    // At alpha 0 an additive sprite adds nothing to the picture, so the overlay can stay in place
    // between strikes.
    EXPECT_DOUBLE_EQ(stageAs<EerieStage>(play).gloomWhite->alpha, 0);
    EXPECT_EQ(stageAs<EerieStage>(play).gloomWhite->blend, render::BlendMode::Add);
    EXPECT_EQ(play.precacheList.at("thunder_1"), "sound");
    EXPECT_EQ(play.precacheList.at("thunder_2"), "sound");
}

TEST_F(StagePlayTest, TheHarborKeepsItsLightColoursAndTrainSound) {
    PlayState& play = start("harbor");
    // curLight and curLightEvent are indices into this list, so its length sets their range, 0 to
    // 4.
    EXPECT_EQ(stageAs<HarborStage>(play).harborLightsColors,
              (std::vector<uint32_t>{0xFF31A2FD, 0xFF31FD8C, 0xFFFB33F5, 0xFFFD4531, 0xFFFBA633}));
    // The window is built dark and stays so until the beat first gives it a colour.
    EXPECT_DOUBLE_EQ(stageAs<HarborStage>(play).harborWindow->alpha, 0);
    ASSERT_TRUE(stageAs<HarborStage>(play).trainSound);
    // The train sets off when its sound reaches 4700 ms, so a shorter sound would leave it waiting
    // for good.
    EXPECT_GE(stageAs<HarborStage>(play).trainSound->length(), 4700);
    EXPECT_FALSE(stageAs<HarborStage>(play).trainSound->playing());
}

TEST_F(StagePlayTest, TheCoachRidesBetweenThePartnerAndTheOpponentWithItsDancersAndCar) {
    PlayState& play = start("coach");
    ASSERT_TRUE(stageAs<CoachStage>(play).coach);
    // The two index checks together fix the order partner, coach, rival with nothing in between,
    // so the coach covers the partner and the rival covers the coach.
    EXPECT_EQ(play.indexOf(stageAs<CoachStage>(play).coach), play.indexOf(play.partnerGroup) + 1);
    EXPECT_EQ(play.indexOf(play.rivalGroup), play.indexOf(stageAs<CoachStage>(play).coach) + 1);
    EXPECT_EQ(pieceOf(*stageAs<CoachStage>(play).coach).image, "coach/coachDrive");
    EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).coach->x, -120);
    EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).coach->y, 550);
    EXPECT_TRUE(stageAs<CoachStage>(play).coach->animation.curAnim &&
                stageAs<CoachStage>(play).coach->animation.curAnim->looped);

    ASSERT_TRUE(stageAs<CoachStage>(play).fastCar);
    // A negative index means the play's list does not contain the car.
    EXPECT_LT(play.indexOf(stageAs<CoachStage>(play).fastCar), 0);  // made, never drawn
    EXPECT_EQ(pieceOf(*stageAs<CoachStage>(play).fastCar).image, "coach/fastCarLol");
    // This is the place the car is built at; resetFastCar later parks it at x -12600 with a random
    // height.
    EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).fastCar->x, -300);
    EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).fastCar->y, 160);
    EXPECT_TRUE(stageAs<CoachStage>(play).fastCar->active);

    ASSERT_TRUE(stageAs<CoachStage>(play).grpCoachDancers);
    // The length is asserted before the loop, since the members are then indexed without a check
    // of their own.
    ASSERT_EQ(stageAs<CoachStage>(play).grpCoachDancers->length(), 5);
    for (int i = 0; i < 5; ++i) {
        const auto& dancer = stageAs<CoachStage>(play).grpCoachDancers->members[std::size_t(i)];
        // The dancers stand 370 pixels apart, at 170, 540, 910, 1280 and 1650.
        EXPECT_DOUBLE_EQ(dancer->x, 370.0 * i + 170);
        EXPECT_DOUBLE_EQ(dancer->y, 80);
        EXPECT_EQ(dancer->scrollFactor, flixel::math::FlxPoint(0.4, 0.4));
    }
    // The kill sequence's pieces exist from the start but stay hidden until killMinions shows
    // them.
    for (const auto& hidden :
         {stageAs<CoachStage>(play).coachMetalPole, stageAs<CoachStage>(play).coachLight,
          stageAs<CoachStage>(play).coachCorpse, stageAs<CoachStage>(play).coachCorpseTwo})
        EXPECT_FALSE(hidden->visible);
    ASSERT_TRUE(stageAs<CoachStage>(play).grpCoachParticles);
    // The group does not start empty: one blood sprite is already in it at an alpha of 0.01, next
    // to invisible. Code that counts the parts of a burst has to allow for it.
    ASSERT_EQ(stageAs<CoachStage>(play).grpCoachParticles->length(), 1);
    EXPECT_EQ(pieceOf(*stageAs<CoachStage>(play).grpCoachParticles->members[0]).image,
              "gore/stupidBlood");
    EXPECT_DOUBLE_EQ(stageAs<CoachStage>(play).grpCoachParticles->members[0]->alpha, 0.01);
    EXPECT_EQ(play.precacheList.at("dancerdeath"), "sound");
}

TEST_F(StagePlayTest, LowQualityCoachHasOnlyTheSkyTheCoachAndTheCar) {
    ClientPrefs::lowQuality = true;
    PlayState& play = start("coach");
    EXPECT_TRUE(stageAs<CoachStage>(play).coach);
    EXPECT_TRUE(stageAs<CoachStage>(play).fastCar);
    // In low quality these members stay null, the groups included, so stage code must test them
    // before use. The kill sequence has nothing to work on here, which is why killMinions refuses
    // in this mode.
    EXPECT_FALSE(stageAs<CoachStage>(play).coachMetalPole);
    EXPECT_FALSE(stageAs<CoachStage>(play).bgCoach);
    EXPECT_FALSE(stageAs<CoachStage>(play).coachCorpse);
    EXPECT_FALSE(stageAs<CoachStage>(play).coachCorpseTwo);
    EXPECT_FALSE(stageAs<CoachStage>(play).coachLight);
    EXPECT_FALSE(stageAs<CoachStage>(play).grpCoachDancers);
    EXPECT_FALSE(stageAs<CoachStage>(play).grpCoachParticles);
    // count() is used because at() would throw for a missing key. The sound belongs to the kill
    // sequence, so low quality does not load it ahead.
    EXPECT_EQ(play.precacheList.count("dancerdeath"), 0u);
}

}  // namespace
