/*
 * Checks receptors and splashes built on their own over the generated sheets. A receptor is
 * constructed and then given postAddedToGroup; after that playAnim picks both its animation and
 * its colour, and update runs its reset timer. A splash is started by setupNoteSplash, which can
 * be called again on the same object and loads a sheet only when the name changes.
 */
#include "Note.h"
#include "NoteSplash.h"
#include "StrumNote.h"
#include "support/NotesFixture.h"

#include <flixel/group/FlxTypedGroup.h>

#include <gtest/gtest.h>

#include <memory>
#include <set>

namespace {

using Receptors = NotesTest;
using Splashes = NotesTest;

TEST_F(Receptors, RowsSitAtTheirLanesOnEachSide) {
    const double expected[2][4] = {{92, 204, 316, 428}, {732, 844, 956, 1068}};
    for (int player = 0; player < 2; ++player) {
        for (int lane = 0; lane < 4; ++lane) {
            // The column is 92 + 112 * lane + 640 * player, so lane 2 of the player's row is at 92
            // + 224 + 640 = 956. It is checked after postAddedToGroup, once the receptor has been
            // placed.
            StrumNote receptor(PlaySession::STRUM_X, 50, lane, player);
            receptor.postAddedToGroup();
            EXPECT_DOUBLE_EQ(receptor.x, expected[player][lane]) << player << "/" << lane;
            EXPECT_EQ(receptor.ID, lane);
            EXPECT_EQ(receptor.animation.name(), "static");
            EXPECT_DOUBLE_EQ(receptor.scrollFactor.x, 0);
        }
    }
}

TEST_F(Receptors, ColourIsNeutralAtRestAndTheLanesWhenPressedOrConfirming) {
    // Degrees and percents again: 180 / 360 = 0.5, -40 / 100 = -0.4 and 30 / 100 = 0.3.
    ClientPrefs::arrowHSV[2] = {180, -40, 30};
    StrumNote receptor(0, 0, 2, 1);
    receptor.postAddedToGroup();
    EXPECT_EQ(receptor.colorSwap.hue(), 0);
    for (const char* anim : {"pressed", "confirm"}) {
        receptor.playAnim(anim, true);
        EXPECT_EQ(receptor.animation.name(), anim);
        EXPECT_NEAR(receptor.colorSwap.hue(), 0.5, 1e-6) << anim;
        EXPECT_NEAR(receptor.colorSwap.saturation(), -0.4, 1e-6);
        EXPECT_NEAR(receptor.colorSwap.brightness(), 0.3, 1e-6);
    }
    receptor.playAnim("static");
    EXPECT_EQ(receptor.colorSwap.hue(), 0);
    EXPECT_EQ(receptor.colorSwap.brightness(), 0);
}

TEST_F(Receptors, AConfirmReturnsToRestWhenItsResetRunsOut) {
    StrumNote receptor(0, 0, 0, 1);
    receptor.postAddedToGroup();
    receptor.playAnim("confirm", true);
    receptor.resetAnim = 0.15;
    receptor.update(0.1);
    EXPECT_EQ(receptor.animation.name(), "confirm");
    // The first step left 0.15 - 0.1 = 0.05, so this one runs past the end; the timer is then set
    // to 0 and does not stay negative.
    receptor.update(0.1);
    EXPECT_EQ(receptor.animation.name(), "static");
    EXPECT_EQ(receptor.resetAnim, 0);
}

TEST_F(Receptors, ConfirmStaysCentredOnTheRestingArrow) {
    StrumNote receptor(0, 0, 1, 1);
    receptor.postAddedToGroup();
    // The centre as drawn is the position less the offset plus half the frame. The larger confirm
    // frame therefore needs a larger offset to stay in place.
    const double centreX = receptor.x - receptor.offset.x + receptor.frameWidth / 2.0;
    receptor.playAnim("confirm", true);
    const double confirmX = receptor.x - receptor.offset.x + receptor.frameWidth / 2.0;
    EXPECT_GT(receptor.frameWidth, 0);
    EXPECT_NEAR(confirmX, centreX, 1.0) << "the flash is bigger but stays on the lane";
}

TEST_F(Receptors, AOneLetterChartSkinFallsBackToTheBuiltInSheet) {
    // A skin name of one letter is treated as no skin, while the longer name below is used as
    // given.
    PlaySession::SONG = SongChart(Dynamic::object({{"arrowSkin", "x"}}));
    StrumNote receptor(0, 0, 0, 0);
    EXPECT_EQ(receptor.texture(), "NOTE_assets");
    PlaySession::SONG = SongChart(Dynamic::object({{"arrowSkin", "HURTNOTE_assets"}}));
    StrumNote hurt(0, 0, 0, 0);
    EXPECT_EQ(hurt.texture(), "HURTNOTE_assets");
}

TEST_F(Splashes, ARecycledSplashPlaysAgainWithoutReloadingItsSheet) {
    flixel::group::FlxTypedGroup<NoteSplash> group;
    // The function runs only when the group has no dead member to hand back, so the second recycle
    // returns this same splash.
    auto first = group.recycle([] { return std::make_shared<NoteSplash>(100, 100, 0); });
    first->setupNoteSplash(500, 50, 2);
    EXPECT_DOUBLE_EQ(first->x, 500 - Note::swagWidth * 0.95);
    EXPECT_DOUBLE_EQ(first->y, 50 - Note::swagWidth);
    EXPECT_DOUBLE_EQ(first->offset.x, 10);
    EXPECT_DOUBLE_EQ(first->alpha, 0.6);
    const auto animationBefore = first->animation.getByName("note2-1");
    for (int i = 0; i < 60 && first->alive; ++i)
        group.update(1.0 / 30);
    EXPECT_FALSE(first->alive) << "a spent splash kills itself";

    auto second = group.recycle([] { return std::make_shared<NoteSplash>(); });
    second->setupNoteSplash(700, 50, 3);
    EXPECT_EQ(second, first);
    EXPECT_EQ(group.length(), 1);
    EXPECT_EQ(second->animation.getByName("note2-1"), animationBefore)
        << "the same sheet is not loaded twice";

    second->setupNoteSplash(700, 50, 3, std::string("HURTnoteSplashes"));
    EXPECT_EQ(second->textureLoaded, "HURTnoteSplashes");
    EXPECT_NE(second->animation.getByName("note2-1"), animationBefore);
}

TEST_F(Splashes, EachSplashPicksAVariantAndAFrameRateNearTwentyFour) {
    NoteSplash splash;
    std::set<std::string> variants;
    // The variant is picked at random, hence the many tries: with even odds, the chance that one
    // of the two never comes up is 2 / 2^60.
    for (int i = 0; i < 60; ++i) {
        splash.setupNoteSplash(0, 0, 1, std::nullopt, 0.1, 0.2, 0.3);
        ASSERT_TRUE(splash.animation.curAnim);
        variants.insert(splash.animation.name());
        EXPECT_GE(splash.animation.curAnim->frameRate, 22);
        EXPECT_LE(splash.animation.curAnim->frameRate, 26);
    }
    EXPECT_EQ(variants, (std::set<std::string>{"note1-1", "note1-2"}));
    EXPECT_NEAR(splash.colorSwap.brightness(), 0.3, 1e-6);
}

TEST_F(Splashes, AnEmptySplashSkinMeansTheBuiltInSheet) {
    PlaySession::SONG = SongChart(Dynamic::object({{"splashSkin", ""}}));
    NoteSplash splash;
    EXPECT_EQ(splash.textureLoaded, "noteSplashes");
    // A sheet can be named by the chart or by the caller, and both ways have to end at the
    // built-in one with an animation to play.
    splash.setupNoteSplash(0, 0, 0, std::string(""));
    EXPECT_EQ(splash.textureLoaded, "noteSplashes");
    EXPECT_TRUE(splash.animation.curAnim);
}

}  // namespace
