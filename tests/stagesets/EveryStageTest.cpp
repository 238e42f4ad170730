// Every stage of the stage table, built headless inside a play over the generated art: its
// pieces stand behind the characters and stay there through four countdown ticks and eight
// beats; a name without a row gets the plain stage, which builds nothing.

#include "Conductor.h"
#include "StageSetsFixture.h"
#include "stages/Stage.h"
#include "stages/StageTable.h"

#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>

#include <set>
#include <typeinfo>

namespace {

using stagesets_test::StageSetsTest;

class EveryStageTest : public StageSetsTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EveryStageTest, BuildsItsPiecesAndKeepsThemThroughTheCountdownAndEightBeats) {
    PlayState& play = playOn(GetParam());
    ASSERT_TRUE(play.stage);
    const Stage& stage = *play.stage;
    EXPECT_NE(typeid(stage), typeid(Stage)) << "the name has a class of its own";
    const auto pieces = backPieces(play);
    EXPECT_FALSE(pieces.empty());

    // The play's own countdown: a tick each crochet.
    for (int tick = 0; tick < 4; ++tick)
        flixel::util::FlxTimer::globalManager->update(Conductor::crochet / 1000);
    EXPECT_TRUE(play.countdownGo) << "the fourth tick showed its sign";
    for (int beat = 1; beat <= 8; ++beat) {
        play.curBeat = beat;
        play.beatHit();
        play.update(1.0 / 60);
    }
    EXPECT_EQ(backPieces(play), pieces);
    EXPECT_GE(play.indexOf(play.partnerGroup), 0);
    EXPECT_LT(play.indexOf(play.partnerGroup), play.indexOf(play.rivalGroup));
    EXPECT_LT(play.indexOf(play.rivalGroup), play.indexOf(play.heroGroup));
}

INSTANTIATE_TEST_SUITE_P(Table, EveryStageTest, ::testing::ValuesIn(stage_table::names()),
                         [](const auto& info) { return info.param; });

TEST_F(StageSetsTest, ANameWithoutARowGetsThePlainStageWithoutPieces) {
    const auto names = stage_table::names();
    EXPECT_EQ(std::set<std::string>(names.begin(), names.end()).size(), names.size())
        << "a name twice would hide its second row";

    PlayState& play = playOn("nowhere");
    ASSERT_TRUE(play.stage);
    const Stage& stage = *play.stage;
    EXPECT_EQ(typeid(stage), typeid(Stage));
    EXPECT_TRUE(backPieces(play).empty());
    for (int beat = 1; beat <= 8; ++beat) {
        play.curBeat = beat;
        play.beatHit();
    }
    play.stage->hey(1);
    play.stage->killMinions();
    play.stage->triggerBgGhouls();
    play.stage->bgFreaksExpression();
    play.stage->harborGlowPrepare();
    play.stage->harborGlow(1);
    EXPECT_TRUE(backPieces(play).empty());
}

}  // namespace
