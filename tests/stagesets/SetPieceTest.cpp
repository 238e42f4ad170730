// The set-pieces of the plaza, academy and fort stages over the generated art, on the seeded
// generator and a fixed frame time: the fort rolling on its arc, the plaza crowd's "hey", the
// girls dancing and changing mood, the ghouls glitching in and out, and every member doing
// nothing on a stage without its pieces.

#include "BGSprite.h"
#include "BackgroundGirls.h"
#include "StageSetsFixture.h"
#include "stages/AcademyEvilStage.h"
#include "stages/AcademyStage.h"
#include "stages/FortStage.h"
#include "stages/PlazaStage.h"
#include "support/StageOf.h"

#include <flixel/graphics/frames/FlxFrame.h>

#include <cmath>

namespace {

using stage_test::stageAs;
using stage_test::stageIf;

using stagesets_test::StageSetsTest;

constexpr double kFrame = 1.0 / 60;

std::string frameName(const flixel::FlxSprite& sprite) {
    return sprite.frame ? sprite.frame->name : "";
}

TEST_F(StageSetsTest, TheFortRollsAlongItsArcWithTheFrameAndStandsStillInACutscene) {
    PlayState& play = playOn("fort");
    ASSERT_TRUE(stageAs<FortStage>(play).fortGround);

    stageAs<FortStage>(play).fortAngle = 0;
    stageAs<FortStage>(play).moveFort();
    EXPECT_DOUBLE_EQ(stageAs<FortStage>(play).fortAngle, 0) << "no elapsed time: only placed";
    EXPECT_DOUBLE_EQ(stageAs<FortStage>(play).fortGround->angle, -75);
    EXPECT_NEAR(stageAs<FortStage>(play).fortGround->x, -1100, 1e-9);
    EXPECT_NEAR(stageAs<FortStage>(play).fortGround->y, 1300, 1e-9);

    // A quarter turn further on: the top of the arc.
    stageAs<FortStage>(play).fortAngle = 90;
    stageAs<FortStage>(play).moveFort();
    EXPECT_DOUBLE_EQ(stageAs<FortStage>(play).fortGround->angle, 15);
    EXPECT_NEAR(stageAs<FortStage>(play).fortGround->x, 400, 1e-9);
    EXPECT_NEAR(stageAs<FortStage>(play).fortGround->y, 200, 1e-9);

    // The frame loop moves it by the frame time at the drawn speed.
    const double speed = stageAs<FortStage>(play).fortSpeed;
    EXPECT_GE(speed, 5);
    EXPECT_LE(speed, 7);
    stageAs<FortStage>(play).fortAngle = 10;
    for (int i = 0; i < 30; ++i)
        play.update(kFrame);
    EXPECT_NEAR(stageAs<FortStage>(play).fortAngle, 10 + 30 * kFrame * speed, 1e-9);
    const double a = (stageAs<FortStage>(play).fortAngle + 180) * M_PI / 180;
    EXPECT_NEAR(stageAs<FortStage>(play).fortGround->x, 400 + 1500 * std::cos(a), 1e-9);
    EXPECT_NEAR(stageAs<FortStage>(play).fortGround->y, 1300 + 1100 * std::sin(a), 1e-9);

    play.inCutscene = true;
    const double held = stageAs<FortStage>(play).fortAngle;
    stageAs<FortStage>(play).moveFort(0.5);
    EXPECT_DOUBLE_EQ(stageAs<FortStage>(play).fortAngle, held);
}

TEST_F(StageSetsTest, TheFortsWatchtowerAndForegroundDanceOnTheBeat) {
    PlayState& play = playOn("fort");
    ASSERT_TRUE(stageAs<FortStage>(play).fortWatchtower);
    for (int i = 0; i < 40; ++i) {
        stageAs<FortStage>(play).fortWatchtower->update(kFrame);
        for (const auto& sprite : stageAs<FortStage>(play).foregroundSprites->members)
            sprite->update(kFrame);
    }
    ASSERT_TRUE(stageAs<FortStage>(play).fortWatchtower->animation.finished());
    play.stage->beat();
    EXPECT_FALSE(stageAs<FortStage>(play).fortWatchtower->animation.finished())
        << "the tower's lamp glows again";
    for (const auto& sprite : stageAs<FortStage>(play).foregroundSprites->members)
        EXPECT_EQ(sprite->animation.frameIndex(), 0);
}

TEST_F(StageSetsTest, TheBottomCrowdShoutsHeyUntilItsTimerRunsOutThenDancesAgain) {
    PlayState& play = playOn("plaza");
    ASSERT_TRUE(stageAs<PlazaStage>(play).bottomBoppers);
    play.stage->hey(0.5);
    EXPECT_EQ(stageAs<PlazaStage>(play).bottomBoppers->animation.name(), "hey");
    EXPECT_DOUBLE_EQ(play.heyTimer, 0.5);

    // A beat during the "hey" leaves it be; the upper crowd and Jolly still dance.
    play.stage->beat();
    EXPECT_EQ(stageAs<PlazaStage>(play).bottomBoppers->animation.name(), "hey");
    EXPECT_EQ(stageAs<PlazaStage>(play).upperBoppers->animation.name(), "Upper Crowd Bob");

    for (int i = 0; i < 29; ++i)
        play.update(kFrame);
    EXPECT_EQ(stageAs<PlazaStage>(play).bottomBoppers->animation.name(), "hey") << "0.48 s of 0.5";
    EXPECT_GT(play.heyTimer, 0);
    play.update(kFrame);
    play.update(kFrame);
    EXPECT_EQ(stageAs<PlazaStage>(play).bottomBoppers->animation.name(),
              "Bottom Level Boppers Idle");
    EXPECT_DOUBLE_EQ(play.heyTimer, 0);
    EXPECT_EQ(stageAs<PlazaStage>(play).bottomBoppers->animation.curAnim->curFrame(), 0)
        << "restarted";

    // Back to the beat once the timer is out.
    stageAs<PlazaStage>(play).bottomBoppers->animation.finish();
    play.stage->beat();
    EXPECT_FALSE(stageAs<PlazaStage>(play).bottomBoppers->animation.finished());
}

TEST_F(StageSetsTest, TheGirlsDanceOnTheBeatInFullQualityAndChangeMoodOnTheirEvent) {
    PlayState& play = playOn("academy");
    ASSERT_TRUE(stageAs<AcademyStage>(play).bgGirls);
    const bool before = stageAs<AcademyStage>(play).bgGirls->danceDir;
    play.stage->beat();
    EXPECT_NE(stageAs<AcademyStage>(play).bgGirls->danceDir, before);
    EXPECT_EQ(stageAs<AcademyStage>(play).bgGirls->animation.name(),
              stageAs<AcademyStage>(play).bgGirls->danceDir ? "danceRight" : "danceLeft");
    EXPECT_TRUE(frameName(*stageAs<AcademyStage>(play).bgGirls).starts_with("BG girls group"));

    play.stage->bgFreaksExpression();
    EXPECT_TRUE(stageAs<AcademyStage>(play).bgGirls->isPissed);
    EXPECT_TRUE(
        frameName(*stageAs<AcademyStage>(play).bgGirls).starts_with("BG fangirls dissuaded"));
    play.stage->bgFreaksExpression();
    EXPECT_TRUE(frameName(*stageAs<AcademyStage>(play).bgGirls).starts_with("BG girls group"));
}

TEST_F(StageSetsTest, TheGhoulsGlitchIntoViewWhenCalledAndVanishOnceTheirGlitchHasPlayed) {
    PlayState& play = playOn("academyEvil");
    ASSERT_TRUE(stageAs<AcademyEvilStage>(play).bgGhouls);
    play.stage->triggerBgGhouls();
    EXPECT_TRUE(stageAs<AcademyEvilStage>(play).bgGhouls->visible);
    EXPECT_EQ(stageAs<AcademyEvilStage>(play).bgGhouls->animation.name(),
              "BG freaks glitch instance");
    const int frames = stageAs<AcademyEvilStage>(play).bgGhouls->animation.curAnim->numFrames();
    // 24 fps: the glitch has played after frames / 24 s.
    int ticks = 0;
    while (stageAs<AcademyEvilStage>(play).bgGhouls->visible && ticks < 120) {
        play.update(kFrame);
        ++ticks;
    }
    EXPECT_FALSE(stageAs<AcademyEvilStage>(play).bgGhouls->visible);
    EXPECT_NEAR(ticks * kFrame, frames / 24.0, 3 * kFrame);

    // Called again, they come back from the first frame.
    play.stage->triggerBgGhouls();
    EXPECT_TRUE(stageAs<AcademyEvilStage>(play).bgGhouls->visible);
    EXPECT_EQ(stageAs<AcademyEvilStage>(play).bgGhouls->animation.curAnim->curFrame(), 0);
}

TEST_F(StageSetsTest, SetPiecesWithoutTheirPiecesDoNothing) {
    // Low quality: no girls, no ghouls, no upper crowd, no watchtower.
    PlayState& academy = playOn("academy", true);
    academy.stage->beat();
    academy.stage->bgFreaksExpression();
    EXPECT_FALSE(stageAs<AcademyStage>(academy).bgGirls);

    PlayState& evil = playOn("academyEvil", true);
    evil.stage->triggerBgGhouls();
    evil.update(kFrame);
    EXPECT_FALSE(stageAs<AcademyEvilStage>(evil).bgGhouls);

    // On another stage: no crowd, no fort, no ghouls.
    PlayState& other = playOn("plazaEvil");
    // The crowd's hey without a crowd: a plaza's pieces are not there.
    PlazaStage(other).hey(0.3);
    other.stage->beat();
    other.stage->countdownTick();
    other.stage->beat();
    other.stage->triggerBgGhouls();
    other.stage->update(kFrame);
    EXPECT_FALSE(stageIf<PlazaStage>(other));
    EXPECT_FALSE(stageIf<FortStage>(other));
    EXPECT_DOUBLE_EQ(other.heyTimer, 0.3) << "the timer is the play state's own";

    // The ghouls answer only on their own stage, even when something stands in for them.
    PlayState& fort = playOn("fort");
    auto ghouls = std::make_shared<BGSprite>(std::nullopt);
    ghouls->visible = false;
    fort.stage->triggerBgGhouls();
    EXPECT_FALSE(ghouls->visible);
}

}  // namespace
