// The eerie stage's lightning: strikes spaced by their offset, the background's flash, the
// camera kick and the white overlay.

#include "Hero.h"
#include "StagePlayFixture.h"
#include "stages/EerieStage.h"
#include "support/StageOf.h"

#include <flixel/FlxCamera.h>

namespace {

using stage_test::stageAs;

// The state is read before and after each beat, and a changed lightningStrikeBeat marks a strike.
// With an average offset of 16 and some 10 beats of waiting, 400 beats hold about 15 strikes, so
// the floor of 5 is loose.
TEST_F(StagePlayTest, LightningNeverStrikesAgainWithinTheOffset) {
    PlayState& play = start("eerie");
    std::vector<int> strikes;
    for (int b = 1; b <= 400; ++b) {
        const int before = stageAs<EerieStage>(play).lightningStrikeBeat;
        // This must be read before the beat, because a strike draws the offset for the next one.
        const int offset = stageAs<EerieStage>(play).lightningOffset;
        beat(b);
        if (stageAs<EerieStage>(play).lightningStrikeBeat != before) {
            EXPECT_EQ(stageAs<EerieStage>(play).lightningStrikeBeat, b);
            // The comparison is strict: after a strike at beat 20 with an offset of 8, beat 28 is
            // still too early and 29 is the first that may strike.
            EXPECT_GT(b, before + offset) << "strike at beat " << b;
            EXPECT_GE(stageAs<EerieStage>(play).lightningOffset, 8);
            EXPECT_LE(stageAs<EerieStage>(play).lightningOffset, 24);
            strikes.push_back(b);
        }
    }
    // Seeded, so the count repeats; a 10 % chance after the offset gives a handful.
    EXPECT_GE(strikes.size(), 5u);
}

TEST_F(StagePlayTest, AStrikeFlashesTheHallKicksTheCameraAndFlashesWhite) {
    PlayState& play = start("eerie");
    // The strike is called directly instead of through beat(), so the beat it records has to be
    // set by hand.
    play.curBeat = 12;
    const double gameZoom = play.camGame->zoom, hudZoom = play.camHUD->zoom;
    stageAs<EerieStage>(play).lightningStrikeShit();

    EXPECT_EQ(stageAs<EerieStage>(play).lightningStrikeBeat, 12);
    ASSERT_TRUE(stageAs<EerieStage>(play).gloomBG->animation.curAnim);
    EXPECT_EQ(stageAs<EerieStage>(play).gloomBG->animation.curAnim->name,
              "gloom bg lightning strike");
    EXPECT_NEAR(play.camGame->zoom, gameZoom + 0.015, 1e-9);
    EXPECT_NEAR(play.camHUD->zoom, hudZoom + 0.03, 1e-9);
    EXPECT_DOUBLE_EQ(stageAs<EerieStage>(play).gloomWhite->alpha, 0.4);

    for (int i = 0; i < 30; ++i)
        frame();  // half a second
    // Before the song's camera bumping starts, the zoom is eased back.
    EXPECT_NEAR(play.camGame->zoom, play.defaultCamZoom, 1e-6);
    EXPECT_NEAR(play.camHUD->zoom, 1, 1e-6);
    EXPECT_NEAR(stageAs<EerieStage>(play).gloomWhite->alpha, 0, 1e-9);
}

TEST_F(StagePlayTest, WithFlashingOffAStrikeLeavesTheWhiteOverlayClear) {
    ClientPrefs::flashing = false;
    PlayState& play = start("eerie");
    stageAs<EerieStage>(play).lightningStrikeShit();
    // Six frames are a tenth of a second, enough to catch a flash that starts late as well as one
    // set at once.
    for (int i = 0; i < 6; ++i) {
        frame();
        EXPECT_DOUBLE_EQ(stageAs<EerieStage>(play).gloomWhite->alpha, 0);
    }
}

TEST_F(StagePlayTest, InLowQualityAStrikeStillScaresTheSingersButTheHallStaysStill) {
    ClientPrefs::lowQuality = true;
    // Turning camera zooms off as well lets the test show that the kick obeys its own setting,
    // while the white flash below still appears.
    ClientPrefs::camZooms = false;
    PlayState& play = start("eerie");
    const double gameZoom = play.camGame->zoom;
    stageAs<EerieStage>(play).lightningStrikeShit();
    // The low-quality hall has no current animation, so code that reads its curAnim must check for
    // null first.
    EXPECT_FALSE(stageAs<EerieStage>(play).gloomBG->animation.curAnim);
    // The cast gives both entries the type Character*, without which the list's type could not be
    // deduced from a Hero* and a Character*.
    for (Character* singer : {static_cast<Character*>(play.hero.get()), play.partner.get()}) {
        ASSERT_TRUE(singer->animation.curAnim);
        EXPECT_EQ(singer->animation.curAnim->name, "scared") << singer->curCharacter;
    }
    EXPECT_DOUBLE_EQ(play.camGame->zoom, gameZoom);
    EXPECT_DOUBLE_EQ(stageAs<EerieStage>(play).gloomWhite->alpha, 0.4);
}

}  // namespace
