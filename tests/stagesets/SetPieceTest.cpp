// The set-pieces of the plaza, academy and fort stages over the generated art, on the seeded
// generator and a fixed frame time: the fort rolling on its arc, the plaza crowd's "hey", the
// girls dancing and changing mood, the ghouls glitching in and out, and every member doing
// nothing on a stage without its pieces.

#include "BGSprite.h"
#include "BackgroundGirls.h"
#include "StageSetsFixture.h"

#include <flixel/graphics/frames/FlxFrame.h>

#include <cmath>

namespace {

using stagesets_test::StageSetsTest;

constexpr double kFrame = 1.0 / 60;

std::string frameName(const flixel::FlxSprite& sprite) {
    return sprite.frame ? sprite.frame->name : "";
}

bool startsWith(const std::string& text, const std::string& prefix) {
    return text.rfind(prefix, 0) == 0;
}

TEST_F(StageSetsTest, TheFortRollsAlongItsArcWithTheFrameAndStandsStillInACutscene) {
    PlayState& play = playOn("fort");
    ASSERT_TRUE(play.fortGround);

    play.fortAngle = 0;
    play.moveFort();
    EXPECT_DOUBLE_EQ(play.fortAngle, 0) << "no elapsed time: only placed";
    EXPECT_DOUBLE_EQ(play.fortGround->angle, -75);
    EXPECT_NEAR(play.fortGround->x, -1100, 1e-9);
    EXPECT_NEAR(play.fortGround->y, 1300, 1e-9);

    // A quarter turn further on: the top of the arc.
    play.fortAngle = 90;
    play.moveFort();
    EXPECT_DOUBLE_EQ(play.fortGround->angle, 15);
    EXPECT_NEAR(play.fortGround->x, 400, 1e-9);
    EXPECT_NEAR(play.fortGround->y, 200, 1e-9);

    // The frame loop moves it by the frame time at the drawn speed.
    const double speed = play.fortSpeed;
    EXPECT_GE(speed, 5);
    EXPECT_LE(speed, 7);
    play.fortAngle = 10;
    for (int i = 0; i < 30; ++i)
        play.update(kFrame);
    EXPECT_NEAR(play.fortAngle, 10 + 30 * kFrame * speed, 1e-9);
    const double a = (play.fortAngle + 180) * M_PI / 180;
    EXPECT_NEAR(play.fortGround->x, 400 + 1500 * std::cos(a), 1e-9);
    EXPECT_NEAR(play.fortGround->y, 1300 + 1100 * std::sin(a), 1e-9);

    play.inCutscene = true;
    const double held = play.fortAngle;
    play.moveFort(0.5);
    EXPECT_DOUBLE_EQ(play.fortAngle, held);
}

TEST_F(StageSetsTest, TheFortsWatchtowerAndForegroundDanceOnTheBeat) {
    PlayState& play = playOn("fort");
    ASSERT_TRUE(play.fortWatchtower);
    for (int i = 0; i < 40; ++i) {
        play.fortWatchtower->update(kFrame);
        for (const auto& sprite : play.foregroundSprites->members)
            sprite->update(kFrame);
    }
    ASSERT_TRUE(play.fortWatchtower->animation.finished());
    play.fortBeat();
    EXPECT_FALSE(play.fortWatchtower->animation.finished()) << "the tower's lamp glows again";
    for (const auto& sprite : play.foregroundSprites->members)
        EXPECT_EQ(sprite->animation.frameIndex(), 0);
}

TEST_F(StageSetsTest, TheBottomCrowdShoutsHeyUntilItsTimerRunsOutThenDancesAgain) {
    PlayState& play = playOn("plaza");
    ASSERT_TRUE(play.bottomBoppers);
    play.bottomBoppersHey(0.5);
    EXPECT_EQ(play.bottomBoppers->animation.name(), "hey");
    EXPECT_DOUBLE_EQ(play.heyTimer, 0.5);

    // A beat during the "hey" leaves it be; the upper crowd and Jolly still dance.
    play.plazaBeat();
    EXPECT_EQ(play.bottomBoppers->animation.name(), "hey");
    EXPECT_EQ(play.upperBoppers->animation.name(), "Upper Crowd Bob");

    for (int i = 0; i < 29; ++i)
        play.update(kFrame);
    EXPECT_EQ(play.bottomBoppers->animation.name(), "hey") << "0.48 s of 0.5";
    EXPECT_GT(play.heyTimer, 0);
    play.update(kFrame);
    play.update(kFrame);
    EXPECT_EQ(play.bottomBoppers->animation.name(), "Bottom Level Boppers Idle");
    EXPECT_DOUBLE_EQ(play.heyTimer, 0);
    EXPECT_EQ(play.bottomBoppers->animation.curAnim->curFrame(), 0) << "restarted";

    // Back to the beat once the timer is out.
    play.bottomBoppers->animation.finish();
    play.plazaBeat();
    EXPECT_FALSE(play.bottomBoppers->animation.finished());
}

TEST_F(StageSetsTest, TheGirlsDanceOnTheBeatInFullQualityAndChangeMoodOnTheirEvent) {
    PlayState& play = playOn("academy");
    ASSERT_TRUE(play.bgGirls);
    const bool before = play.bgGirls->danceDir;
    play.academyBeat();
    EXPECT_NE(play.bgGirls->danceDir, before);
    EXPECT_EQ(play.bgGirls->animation.name(), play.bgGirls->danceDir ? "danceRight" : "danceLeft");
    EXPECT_TRUE(startsWith(frameName(*play.bgGirls), "BG girls group"));

    play.bgFreaksExpression();
    EXPECT_TRUE(play.bgGirls->isPissed);
    EXPECT_TRUE(startsWith(frameName(*play.bgGirls), "BG fangirls dissuaded"));
    play.bgFreaksExpression();
    EXPECT_TRUE(startsWith(frameName(*play.bgGirls), "BG girls group"));
}

TEST_F(StageSetsTest, TheGhoulsGlitchIntoViewWhenCalledAndVanishOnceTheirGlitchHasPlayed) {
    PlayState& play = playOn("academyEvil");
    ASSERT_TRUE(play.bgGhouls);
    play.triggerBgGhouls();
    EXPECT_TRUE(play.bgGhouls->visible);
    EXPECT_EQ(play.bgGhouls->animation.name(), "BG freaks glitch instance");
    const int frames = play.bgGhouls->animation.curAnim->numFrames();
    // 24 fps: the glitch has played after frames / 24 s.
    int ticks = 0;
    while (play.bgGhouls->visible && ticks < 120) {
        play.update(kFrame);
        ++ticks;
    }
    EXPECT_FALSE(play.bgGhouls->visible);
    EXPECT_NEAR(ticks * kFrame, frames / 24.0, 3 * kFrame);

    // Called again, they come back from the first frame.
    play.triggerBgGhouls();
    EXPECT_TRUE(play.bgGhouls->visible);
    EXPECT_EQ(play.bgGhouls->animation.curAnim->curFrame(), 0);
}

TEST_F(StageSetsTest, SetPiecesWithoutTheirPiecesDoNothing) {
    // Low quality: no girls, no ghouls, no upper crowd, no watchtower.
    PlayState& academy = playOn("academy", true);
    academy.academyBeat();
    academy.bgFreaksExpression();
    EXPECT_FALSE(academy.bgGirls);

    PlayState& evil = playOn("academyEvil", true);
    evil.triggerBgGhouls();
    evil.update(kFrame);
    EXPECT_FALSE(evil.bgGhouls);

    // On another stage: no crowd, no fort, no ghouls.
    PlayState& other = playOn("plazaEvil");
    other.bottomBoppersHey(0.3);
    other.plazaBeat();
    other.plazaCountdownTick();
    other.moveFort(1);
    other.fortBeat();
    other.triggerBgGhouls();
    other.academyEvilUpdate(kFrame);
    EXPECT_FALSE(other.bottomBoppers);
    EXPECT_FALSE(other.fortGround);
    EXPECT_DOUBLE_EQ(other.heyTimer, 0.3) << "the timer is the play state's own";

    // The ghouls answer only on their own stage, even when something stands in for them.
    PlayState& fort = playOn("fort");
    fort.bgGhouls = std::make_shared<BGSprite>(std::nullopt);
    fort.bgGhouls->visible = false;
    fort.triggerBgGhouls();
    EXPECT_FALSE(fort.bgGhouls->visible);
}

}  // namespace
