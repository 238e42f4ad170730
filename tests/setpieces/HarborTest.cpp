// The harbor stage: the window lights on the beat, the passing train and the glow event's
// pieces.

#include "HarborGlowGradient.h"
#include "HarborGlowParticle.h"
#include "Hero.h"
#include "StagePlayFixture.h"
#include "stages/HarborStage.h"
#include "support/StageOf.h"

#include <flixel/FlxCamera.h>
#include <flixel/sound/FlxSound.h>

#include <set>

namespace {

using stage_test::stageAs;
using stage_test::stageIf;

TEST_F(StagePlayTest, TheWindowLightsTakeANewColourEveryFourBeatsAndFade) {
    PlayState& play = start("harbor");
    int last = -1;
    for (int b = 1; b <= 64; ++b) {
        beat(b);
        // A beat may also start a train, so it is put back at once to keep the train out of the
        // light checks.
        if (stageAs<HarborStage>(play).trainMoving)
            stageAs<HarborStage>(play).trainReset();
        if (b % 4 != 0)
            continue;
        ASSERT_GE(stageAs<HarborStage>(play).curLight, 0);
        // The colour is random but must differ from the one before. last starts at -1, which no
        // valid index equals, so the first pick passes.
        EXPECT_NE(stageAs<HarborStage>(play).curLight, last) << "beat " << b;
        // The table's entries carry an alpha byte that the sprite's colour lacks, so 0xFF31A2FD is
        // compared as 0x31A2FD.
        EXPECT_EQ(stageAs<HarborStage>(play).harborWindow->color,
                  stageAs<HarborStage>(play)
                          .harborLightsColors[std::size_t(stageAs<HarborStage>(play).curLight)] &
                      0xFFFFFF);
        EXPECT_DOUBLE_EQ(stageAs<HarborStage>(play).harborWindow->alpha, 1);
        last = stageAs<HarborStage>(play).curLight;
    }
    // The window is fully lit on the beat itself and starts to fade with the next frame.
    frame();
    EXPECT_LT(stageAs<HarborStage>(play).harborWindow->alpha, 1);
}

TEST_F(StagePlayTest, ATrainPassStartsOnlyOnBeatFourOfEightAfterItsCooldown) {
    PlayState& play = start("harbor");
    std::vector<int> starts;
    for (int b = 1; b <= 600; ++b) {
        // The cooldown is read before the beat, since a start replaces it with a new value between
        // -4 and 0.
        const int cooldown = stageAs<HarborStage>(play).trainCooldown;
        beat(b);
        if (stageAs<HarborStage>(play).trainMoving) {
            EXPECT_EQ(b % 8, 4) << "beat " << b;
            // The beat adds one to the cooldown before testing it. A cooldown of 7 becomes 8 and
            // is refused, while 8 becomes 9 and lets the train go.
            EXPECT_GT(cooldown + 1, 8) << "beat " << b;
            EXPECT_GE(stageAs<HarborStage>(play).trainCooldown, -4);
            EXPECT_LE(stageAs<HarborStage>(play).trainCooldown, 0);
            starts.push_back(b);
            // A train still moving would hide the next start, so the pass is ended by hand before
            // the loop goes on.
            stageAs<HarborStage>(play).trainReset();
            stageAs<HarborStage>(play).trainSound->stop();
        }
    }
    EXPECT_GE(starts.size(), 5u);
}

TEST_F(StagePlayTest, ATrainWaitsForItsSoundThenPassesEightWagonsAndParks) {
    PlayState& play = start("harbor");
    stageAs<HarborStage>(play).trainStart();
    EXPECT_TRUE(stageAs<HarborStage>(play).trainMoving);
    EXPECT_TRUE(stageAs<HarborStage>(play).trainSound->playing());

    // The train is tied to the sound's position, not to a timer of its own. Half a second on from
    // 4000 ms is 4500 at most, still short of the 4700 at which it moves.
    stageAs<HarborStage>(play).trainSound->setTime(4000);
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_DOUBLE_EQ(stageAs<HarborStage>(play).harborTrain->x, 2000);
    EXPECT_FALSE(stageAs<HarborStage>(play).startedMoving);

    stageAs<HarborStage>(play).trainSound->setTime(4700);
    int reentries = 0;
    bool blew = false;
    int frames = 0;
    // The frame limit ends the loop if the train never parks, and the check on trainMoving below
    // then fails.
    while (stageAs<HarborStage>(play).trainMoving && frames++ < 2000) {
        const double before = stageAs<HarborStage>(play).harborTrain->x;
        frame();
        // A wagon that has left the screen is replaced by setting x to exactly -1150. The train
        // moves in steps slower than the frame rate, so x can keep that value for several frames;
        // comparing with the previous x counts each re-entry once.
        if (stageAs<HarborStage>(play).harborTrain->x == -1150 && before != -1150)
            ++reentries;
        if (stageAs<HarborStage>(play).trainMoving && play.partner->animation.curAnim &&
            play.partner->animation.curAnim->name == "hairBlow")
            blew = true;
    }
    EXPECT_TRUE(blew);
    EXPECT_EQ(reentries, 8);
    EXPECT_FALSE(stageAs<HarborStage>(play).trainMoving);
    // The parking place after a pass is 1480, not the 2000 at which the stage builds the train.
    EXPECT_DOUBLE_EQ(stageAs<HarborStage>(play).harborTrain->x, 1280 + 200);
    // The wagon count must be back at 8 and both flags clear, or the next pass would start from
    // the leftovers of this one.
    EXPECT_EQ(stageAs<HarborStage>(play).trainCars, 8);
    EXPECT_FALSE(stageAs<HarborStage>(play).trainFinishing);
    EXPECT_FALSE(stageAs<HarborStage>(play).startedMoving);
    ASSERT_TRUE(play.partner->animation.curAnim);
    EXPECT_EQ(play.partner->animation.curAnim->name, "hairFall");
    EXPECT_FALSE(play.partner->danced);
}

// Train movement is gathered into steps of 1/24 s. If the 400 pixels were applied on each of the
// ten frames, the train would end at -2000 instead of 1600.
TEST_F(StagePlayTest, TheTrainStepsAtTwentyFourAStepWhateverTheFrameRate) {
    PlayState& play = start("harbor");
    stageAs<HarborStage>(play).trainStart();
    stageAs<HarborStage>(play).trainSound->setTime(4700);
    // 1/24 s in frames of 1/240 s: one step of 400 pixels.
    for (int i = 0; i < 10; ++i)
        frame(1.0 / 240);
    EXPECT_DOUBLE_EQ(stageAs<HarborStage>(play).harborTrain->x, 2000 - 400);
}

// Adds the glow's pieces to a harbor that is already built. The order matters, because the pieces
// are placed relative to the street, which start() creates.
class HarborGlowEventTest : public StagePlayTest {
protected:
    PlayState& startWithGlow() {
        PlayState& play = start("harbor");
        play.stage->harborGlowPrepare();
        return play;
    }
};

TEST_F(HarborGlowEventTest, ThePiecesWaitHiddenBehindTheStreet) {
    PlayState& play = startWithGlow();
    // The street's index is taken after the pieces went in, so they fill the four places just
    // below it and are drawn before it, the event's window last.
    const int street = play.indexOf(stageAs<HarborStage>(play).harborStreet);
    EXPECT_EQ(play.indexOf(stageAs<HarborStage>(play).blastedLightsBlack), street - 4);
    EXPECT_EQ(play.indexOf(stageAs<HarborStage>(play).harborGlowGradient), street - 3);
    EXPECT_EQ(play.indexOf(stageAs<HarborStage>(play).harborGlowParticles), street - 2);
    EXPECT_EQ(play.indexOf(stageAs<HarborStage>(play).harborWindowEvent), street - 1);
    for (flixel::FlxBasic* piece : std::initializer_list<flixel::FlxBasic*>{
             stageAs<HarborStage>(play).blastedLightsBlack.get(),
             stageAs<HarborStage>(play).harborGlowGradient.get(),
             stageAs<HarborStage>(play).harborGlowParticles.get(),
             stageAs<HarborStage>(play).harborWindowEvent.get()})
        EXPECT_FALSE(piece->visible);
    EXPECT_EQ(play.precacheList.at("harbor/particle"), "image");
}

TEST_F(HarborGlowEventTest, LightsOnNeverRepeatTheColourAndLightsOffClearsThem) {
    PlayState& play = startWithGlow();
    // With no lights on, switching off must not trigger the camera flash either, which the
    // flashAlpha check covers.
    play.stage->harborGlow(0);  // already off: nothing
    EXPECT_FALSE(stageAs<HarborStage>(play).harborGlowGradient->visible);
    EXPECT_EQ(stageAs<HarborStage>(play).curLightEvent, -1);
    EXPECT_DOUBLE_EQ(play.camGame->flashAlpha(), 0);

    int last = -1;
    // With five colours a free draw would repeat one time in five, so 20 events would pass by luck
    // in under 2 % of runs.
    for (int i = 0; i < 20; ++i) {
        play.stage->harborGlow(1);
        ASSERT_GE(stageAs<HarborStage>(play).curLightEvent, 0);
        EXPECT_NE(stageAs<HarborStage>(play).curLightEvent, last);
        last = stageAs<HarborStage>(play).curLightEvent;
        const uint32_t colour =
            stageAs<HarborStage>(play).harborLightsColors[std::size_t(last)] & 0xFFFFFF;
        EXPECT_EQ(stageAs<HarborStage>(play).harborGlowGradient->color, colour);
        EXPECT_EQ(stageAs<HarborStage>(play).harborWindowEvent->color, colour);
        // The lights tint the hero too, so the colour is no longer plain white until the lights go
        // off.
        EXPECT_NE(play.hero->color, 0xFFFFFFu);
    }
    EXPECT_TRUE(stageAs<HarborStage>(play).blastedLightsBlack->visible);
    EXPECT_TRUE(stageAs<HarborStage>(play).harborGlowGradient->visible);
    EXPECT_TRUE(stageAs<HarborStage>(play).harborGlowParticles->visible);

    play.stage->harborGlow(0);
    EXPECT_FALSE(stageAs<HarborStage>(play).blastedLightsBlack->visible);
    EXPECT_FALSE(stageAs<HarborStage>(play).harborGlowGradient->visible);
    // -1 stands for no light, so the next switch-on may pick from all the colours.
    EXPECT_EQ(stageAs<HarborStage>(play).curLightEvent, -1);
    EXPECT_EQ(play.hero->color, 0xFFFFFFu);
    EXPECT_EQ(stageAs<HarborStage>(play).harborStreet->color, 0xFFFFFFu);
}

TEST_F(HarborGlowEventTest, ABurstAddsThreeRowsOfEightToTwelveSparks) {
    PlayState& play = startWithGlow();
    play.stage->harborGlow(1);
    for (int burst = 0; burst < 6; ++burst) {
        // Sparks of earlier bursts are still in the group, so the count is taken anew for each
        // burst.
        const int before = stageAs<HarborStage>(play).harborGlowParticles->length();
        play.stage->harborGlow(2);
        const int added = stageAs<HarborStage>(play).harborGlowParticles->length() - before;
        // The three rows share one random size, so a burst adds a multiple of three, from 24 to 36
        // sparks.
        EXPECT_EQ(added % 3, 0);
        EXPECT_GE(added / 3, 8);
        EXPECT_LE(added / 3, 12);
    }
    EXPECT_DOUBLE_EQ(stageAs<HarborStage>(play).harborGlowGradient->y,
                     stageAs<HarborStage>(play).harborGlowGradient->originalY);
}

TEST_F(HarborGlowEventTest, InLowQualityABurstOnlyRaisesTheGlow) {
    ClientPrefs::lowQuality = true;
    PlayState& play = startWithGlow();
    play.stage->harborGlow(1);
    // These frames give the gradient time to leave originalY. Without them the last check could
    // pass on a gradient that the burst never moved.
    for (int i = 0; i < 30; ++i)
        frame();
    play.stage->harborGlow(2);
    EXPECT_EQ(stageAs<HarborStage>(play).harborGlowParticles->length(), 0);
    EXPECT_DOUBLE_EQ(stageAs<HarborStage>(play).harborGlowGradient->y,
                     stageAs<HarborStage>(play).harborGlowGradient->originalY);
}

TEST_F(HarborGlowEventTest, OffTheHarborTheGlowDoesNothing) {
    PlayState& play = start("eerie");
    play.stage->harborGlowPrepare();
    for (int mode : {1, 2, 0})
        play.stage->harborGlow(mode);
    const HarborStage* harbor = stageIf<HarborStage>(play);
    // stageIf gives null when the stage is not a harbor, and the || stops there, so the member is
    // read just when a harbor exists.
    EXPECT_TRUE(!harbor || !harbor->blastedLightsBlack);
    EXPECT_TRUE(!harbor || !harbor->harborGlowGradient);
    EXPECT_TRUE(!harbor || harbor->curLightEvent == -1);
}

}  // namespace
