// The harbor stage: the window lights on the beat, the passing train and the glow event's
// pieces.

#include "HarborGlowGradient.h"
#include "HarborGlowParticle.h"
#include "Hero.h"
#include "StagePlayFixture.h"

#include <flixel/FlxCamera.h>
#include <flixel/sound/FlxSound.h>

#include <set>

namespace {

TEST_F(StagePlayTest, TheWindowLightsTakeANewColourEveryFourBeatsAndFade) {
    PlayState& play = start("harbor");
    int last = -1;
    for (int b = 1; b <= 64; ++b) {
        beat(b);
        if (play.trainMoving)
            play.trainReset();
        if (b % 4 != 0)
            continue;
        ASSERT_GE(play.curLight, 0);
        EXPECT_NE(play.curLight, last) << "beat " << b;
        EXPECT_EQ(play.harborWindow->color,
                  play.harborLightsColors[std::size_t(play.curLight)] & 0xFFFFFF);
        EXPECT_DOUBLE_EQ(play.harborWindow->alpha, 1);
        last = play.curLight;
    }
    frame();
    EXPECT_LT(play.harborWindow->alpha, 1);
}

TEST_F(StagePlayTest, ATrainPassStartsOnlyOnBeatFourOfEightAfterItsCooldown) {
    PlayState& play = start("harbor");
    std::vector<int> starts;
    for (int b = 1; b <= 600; ++b) {
        const int cooldown = play.trainCooldown;
        beat(b);
        if (play.trainMoving) {
            EXPECT_EQ(b % 8, 4) << "beat " << b;
            EXPECT_GT(cooldown + 1, 8) << "beat " << b;
            EXPECT_GE(play.trainCooldown, -4);
            EXPECT_LE(play.trainCooldown, 0);
            starts.push_back(b);
            play.trainReset();
            play.trainSound->stop();
        }
    }
    EXPECT_GE(starts.size(), 5u);
}

TEST_F(StagePlayTest, ATrainWaitsForItsSoundThenPassesEightWagonsAndParks) {
    PlayState& play = start("harbor");
    play.trainStart();
    EXPECT_TRUE(play.trainMoving);
    EXPECT_TRUE(play.trainSound->playing());

    play.trainSound->setTime(4000);
    for (int i = 0; i < 30; ++i)
        frame();
    EXPECT_DOUBLE_EQ(play.harborTrain->x, 2000);
    EXPECT_FALSE(play.startedMoving);

    play.trainSound->setTime(4700);
    int reentries = 0;
    bool blew = false;
    int frames = 0;
    while (play.trainMoving && frames++ < 2000) {
        const double before = play.harborTrain->x;
        frame();
        if (play.harborTrain->x == -1150 && before != -1150)
            ++reentries;
        if (play.trainMoving && play.partner->animation.curAnim &&
            play.partner->animation.curAnim->name == "hairBlow")
            blew = true;
    }
    EXPECT_TRUE(blew);
    EXPECT_EQ(reentries, 8);
    EXPECT_FALSE(play.trainMoving);
    EXPECT_DOUBLE_EQ(play.harborTrain->x, 1280 + 200);
    EXPECT_EQ(play.trainCars, 8);
    EXPECT_FALSE(play.trainFinishing);
    EXPECT_FALSE(play.startedMoving);
    ASSERT_TRUE(play.partner->animation.curAnim);
    EXPECT_EQ(play.partner->animation.curAnim->name, "hairFall");
    EXPECT_FALSE(play.partner->danced);
}

TEST_F(StagePlayTest, TheTrainStepsAtTwentyFourAStepWhateverTheFrameRate) {
    PlayState& play = start("harbor");
    play.trainStart();
    play.trainSound->setTime(4700);
    // 1/24 s in frames of 1/240 s: one step of 400 pixels.
    for (int i = 0; i < 10; ++i)
        frame(1.0 / 240);
    EXPECT_DOUBLE_EQ(play.harborTrain->x, 2000 - 400);
}

class HarborGlowEventTest : public StagePlayTest {
protected:
    PlayState& startWithGlow() {
        PlayState& play = start("harbor");
        play.harborGlowPrepare();
        return play;
    }
};

TEST_F(HarborGlowEventTest, ThePiecesWaitHiddenBehindTheStreet) {
    PlayState& play = startWithGlow();
    const int street = play.indexOf(play.harborStreet);
    EXPECT_EQ(play.indexOf(play.blastedLightsBlack), street - 4);
    EXPECT_EQ(play.indexOf(play.harborGlowGradient), street - 3);
    EXPECT_EQ(play.indexOf(play.harborGlowParticles), street - 2);
    EXPECT_EQ(play.indexOf(play.harborWindowEvent), street - 1);
    for (flixel::FlxBasic* piece : std::initializer_list<flixel::FlxBasic*>{
             play.blastedLightsBlack.get(), play.harborGlowGradient.get(),
             play.harborGlowParticles.get(), play.harborWindowEvent.get()})
        EXPECT_FALSE(piece->visible);
    EXPECT_EQ(play.precacheList.at("harbor/particle"), "image");
}

TEST_F(HarborGlowEventTest, LightsOnNeverRepeatTheColourAndLightsOffClearsThem) {
    PlayState& play = startWithGlow();
    play.harborGlow(0);  // already off: nothing
    EXPECT_FALSE(play.harborGlowGradient->visible);
    EXPECT_EQ(play.curLightEvent, -1);
    EXPECT_DOUBLE_EQ(play.camGame->flashAlpha(), 0);

    int last = -1;
    for (int i = 0; i < 20; ++i) {
        play.harborGlow(1);
        ASSERT_GE(play.curLightEvent, 0);
        EXPECT_NE(play.curLightEvent, last);
        last = play.curLightEvent;
        const uint32_t colour = play.harborLightsColors[std::size_t(last)] & 0xFFFFFF;
        EXPECT_EQ(play.harborGlowGradient->color, colour);
        EXPECT_EQ(play.harborWindowEvent->color, colour);
        EXPECT_NE(play.hero->color, 0xFFFFFFu);
    }
    EXPECT_TRUE(play.blastedLightsBlack->visible);
    EXPECT_TRUE(play.harborGlowGradient->visible);
    EXPECT_TRUE(play.harborGlowParticles->visible);

    play.harborGlow(0);
    EXPECT_FALSE(play.blastedLightsBlack->visible);
    EXPECT_FALSE(play.harborGlowGradient->visible);
    EXPECT_EQ(play.curLightEvent, -1);
    EXPECT_EQ(play.hero->color, 0xFFFFFFu);
    EXPECT_EQ(play.harborStreet->color, 0xFFFFFFu);
}

TEST_F(HarborGlowEventTest, ABurstAddsThreeRowsOfEightToTwelveSparks) {
    PlayState& play = startWithGlow();
    play.harborGlow(1);
    for (int burst = 0; burst < 6; ++burst) {
        const int before = play.harborGlowParticles->length();
        play.harborGlow(2);
        const int added = play.harborGlowParticles->length() - before;
        EXPECT_EQ(added % 3, 0);
        EXPECT_GE(added / 3, 8);
        EXPECT_LE(added / 3, 12);
    }
    EXPECT_DOUBLE_EQ(play.harborGlowGradient->y, play.harborGlowGradient->originalY);
}

TEST_F(HarborGlowEventTest, InLowQualityABurstOnlyRaisesTheGlow) {
    ClientPrefs::lowQuality = true;
    PlayState& play = startWithGlow();
    play.harborGlow(1);
    for (int i = 0; i < 30; ++i)
        frame();
    play.harborGlow(2);
    EXPECT_EQ(play.harborGlowParticles->length(), 0);
    EXPECT_DOUBLE_EQ(play.harborGlowGradient->y, play.harborGlowGradient->originalY);
}

TEST_F(HarborGlowEventTest, OffTheHarborTheGlowDoesNothing) {
    PlayState& play = start("eerie");
    play.harborGlowPrepare();
    for (int mode : {1, 2, 0})
        play.harborGlow(mode);
    EXPECT_FALSE(play.blastedLightsBlack);
    EXPECT_FALSE(play.harborGlowGradient);
    EXPECT_EQ(play.curLightEvent, -1);
}

}  // namespace
