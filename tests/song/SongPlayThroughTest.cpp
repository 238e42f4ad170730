// The edition's hardest chart played through the real play state by the bot, on the headless
// game's virtual clock, from the first frame of a story run to the screen after it.

#include "ChartSection.h"
#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "LoadingState.h"
#include "Paths.h"
#include "PlayState.h"
#include "Rating.h"
#include "Song.h"
#include "CreditsState.h"
#include "WeekData.h"

#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <lime/utils/Assets.h>

#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

using SongPlayThroughTest = testing_support::BuiltAssetsTest;

struct Tally {
    int sicks = -1, goods = -1, bads = -1, shits = -1, misses = -1, hits = -1;
    PlayState::SongExit exit = PlayState::SongExit::None;
};

TEST_F(SongPlayThroughTest, BotplayOfTheHardChartIsAllSicksAndEndsTheRunAtTheCredits) {
    // The game preloads every library at start-up; the song's stage and audio are in two.
    for (const char* library : {"hallway", "songs"})
        ASSERT_NE(lime::utils::Assets::loadLibrary(library), nullptr) << library;
    WeekData::reloadWeekFiles(true);
    const auto week = std::find(WeekData::weeksList.begin(), WeekData::weeksList.end(), "lastbell");
    ASSERT_NE(week, WeekData::weeksList.end());

    PlayState::SONG = Song::loadFromJson("l4st-b3ll-hard", "l4st-b3ll");
    PlayState::isStoryMode = true;
    PlayState::storyPlaylist = {"l4st-b3ll"};
    PlayState::storyWeek = int(week - WeekData::weeksList.begin());
    CoolUtil::difficulties = CoolUtil::defaultDifficulties;
    PlayState::storyDifficulty = 2;
    // The opening video is the cutscene kit's business; this run starts at the countdown.
    PlayState::seenCutscene = true;
    ClientPrefs::gameplaySettings.set("botplay", true);

    int playerHeads = 0;
    for (std::size_t i = 0; i < PlayState::SONG.sectionCount(); ++i) {
        const ChartSection section = PlayState::SONG.section(i);
        const Dynamic notes = section.sectionNotes();
        for (std::size_t n = 0; n < notes.size(); ++n) {
            const int lane = notes[n][1].asInt(-1);
            if (lane >= 0 && lane < 8 && (lane < 4) == section.mustHitSection())
                ++playerHeads;
        }
    }

    HeadlessGame game(
        [] { return LoadingState::getNextState(std::make_shared<PlayState>(), true); });
    Tally tally;
    const bool ended = game.runUntil(
        [&] {
            if (PlayState* play = PlayState::current()) {
                tally = {play->sicks,      play->goods,    play->bads,    play->shits,
                         play->songMisses, play->songHits, play->songExit};
                return false;
            }
            return tally.exit != PlayState::SongExit::None;
        },
        60 * 60 * 4);
    ASSERT_TRUE(ended);

    ASSERT_GT(playerHeads, 100);
    EXPECT_EQ(tally.sicks, playerHeads);
    EXPECT_EQ(tally.goods + tally.bads + tally.shits, 0);
    EXPECT_EQ(tally.misses, 0);
    EXPECT_EQ(tally.exit, PlayState::SongExit::Credits);
    EXPECT_NE(dynamic_cast<CreditsState*>(flixel::FlxG::state), nullptr);
    ASSERT_TRUE(flixel::FlxG::sound.music);
    EXPECT_TRUE(flixel::FlxG::sound.music->playing());
    EXPECT_EQ(flixel::FlxG::sound.music->sound(), Paths::musicSound("menumusic"));
}

}  // namespace
