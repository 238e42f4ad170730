// Each stage's song played through the real play state by the bot on the headless game's
// virtual clock, as a single song: every note of the player is hit, the stage's set-pieces run
// along, and the song ends in the main menu.

#include "ChartSection.h"
#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "LoadingState.h"
#include "PlayState.h"
#include "Song.h"

#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>
#include <lime/utils/Assets.h>

#include "stages/CoachStage.h"
#include "stages/EerieStage.h"
#include "stages/HarborStage.h"
#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"
#include "support/StageOf.h"

#include <gtest/gtest.h>

namespace {

using stage_test::stageAs;

// A row pairs a song with the stage it should pick and a probe for that stage's set-piece. The
// test counts the player's notes straight from the chart, then lets the bot play the song in a
// headless game. At each poll the stage, score, exit and probe result are copied from the current
// PlayState into locals, because they are compared after that state has gone. The probe results
// are joined with "or", so one polled frame showing the set-piece is enough.
struct PlayThrough {
    const char* song;
    const char* stage;
    // Whether the stage's set-piece has shown itself in this frame.
    bool (*setPieceSeen)(const PlayState&);
};

class StageSongPlayThroughTest : public testing_support::BuiltAssetsTest,
                                 public ::testing::WithParamInterface<PlayThrough> {};

TEST_P(StageSongPlayThroughTest, TheBotHitsEveryNoteWhileTheStageRuns) {
    const PlayThrough& p = GetParam();
    ASSERT_NE(lime::utils::Assets::loadLibrary("songs"), nullptr);
    PlayState::SONG = Song::loadFromJson(p.song, p.song);
    PlayState::isStoryMode = false;
    CoolUtil::difficulties = CoolUtil::defaultDifficulties;
    PlayState::storyDifficulty = 1;
    ClientPrefs::gameplaySettings.set("botplay", true);
    // Seeded before the game is built, so that random draws start from the same point on each run.
    flixel::FlxG::random.setInitialSeed(5150);

    int playerHeads = 0;
    for (std::size_t i = 0; i < PlayState::SONG.sectionCount(); ++i) {
        // The first four columns belong to the side the section is for, the rest to the other
        // side. Column 2 counts as the player's when mustHitSection is true (true == true), column
        // 5 when it is false (false == false).
        const ChartSection section = PlayState::SONG.section(i);
        const Dynamic notes = section.sectionNotes();
        for (std::size_t n = 0; n < notes.size(); ++n)
            playerHeads += (notes[n][1].asInt(-1) < 4) == section.mustHitSection();
    }

    HeadlessGame game(
        [] { return LoadingState::getNextState(std::make_shared<PlayState>(), true); });
    std::string stage;
    // Starting at -1 keeps a run that never met a play state from passing the zero-miss check.
    int sicks = -1, misses = -1;
    bool seen = false;
    PlayState::SongExit exit = PlayState::SongExit::None;
    const bool ended = game.runUntil(
        [&] {
            // While a play state is current the poll records and asks for more, even on the frame
            // that sets songExit. The run stops at a later poll that finds no play state and a
            // recorded exit. Before the song starts, exit is still None, so the time spent loading
            // does not end the run.
            if (PlayState* play = PlayState::current()) {
                stage = play->curStage;
                sicks = play->score.sicks;
                misses = play->score.songMisses;
                exit = play->songExit;
                seen = seen || p.setPieceSeen(*play);
                return false;
            }
            return exit != PlayState::SongExit::None;
        },
        60 * 60);
    ASSERT_TRUE(ended);
    EXPECT_EQ(stage, p.stage);
    // Only the top rating is counted here, so a note hit with a lower rating fails the test even
    // though it is no miss.
    EXPECT_EQ(sicks, playerHeads);
    EXPECT_EQ(misses, 0);
    EXPECT_EQ(exit, PlayState::SongExit::MainMenu);
    EXPECT_TRUE(seen) << "the stage's set-piece never ran";
}

INSTANTIATE_TEST_SUITE_P(
    Songs, StageSongPlayThroughTest,
    ::testing::Values(PlayThrough{"creepshow", "eerie",
                                  [](const PlayState& play) {
                                      return stageAs<EerieStage>(play).lightningStrikeBeat > 0;
                                  }},
                      PlayThrough{"pepper", "harbor",
                                  [](const PlayState& play) {
                                      return stageAs<HarborStage>(play).curLight >= 0;
                                  }},
                      PlayThrough{"madam", "coach",
                                  [](const PlayState& play) {
                                      return !stageAs<CoachStage>(play).fastCarCanDrive;
                                  }}),
    [](const auto& info) { return std::string(info.param.song); });

}  // namespace
