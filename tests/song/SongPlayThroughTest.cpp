// The edition's hardest chart played through the real play state by the bot, on the headless
// game's virtual clock, from the first frame of a story run to the screen after it.

#include "ChartSection.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "CoolUtil.h"
#include "CreditsState.h"
#include "LoadingState.h"
#include "Paths.h"
#include "PlayState.h"
#include "Rating.h"
#include "Song.h"
#include "StandInState.h"
#include "WeekData.h"

#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <lime/utils/Assets.h>

#include "support/BuiltAssetsTest.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using SongPlayThroughTest = testing_support::BuiltAssetsTest;

struct Tally {
    int sicks = -1, goods = -1, bads = -1, shits = -1, misses = -1, hits = -1;
    PlayState::SongExit exit = PlayState::SongExit::None;
};

// The edition's story run of the song on the hard chart, from the countdown on (the opening
// video is the cutscene kit's business), played by the bot.
void setUpStoryRunByTheBot() {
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
    PlayState::seenCutscene = true;
    ClientPrefs::gameplaySettings.set("botplay", true);
}

TEST_F(SongPlayThroughTest, BotplayOfTheHardChartIsAllSicksAndEndsTheRunAtTheCredits) {
    setUpStoryRunByTheBot();
    if (HasFatalFailure())
        return;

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

// The voices and the music start together and stay together, and the song position, which runs
// on the frames' time, never has to be put back on the music: a steady output keeps the same
// time.
class SongSyncTest : public SongPlayThroughTest, public ::testing::WithParamInterface<int> {};

TEST_P(SongSyncTest, VoicesStayOnTheMusicAndTheSongNeverResyncs) {
    setUpStoryRunByTheBot();
    if (HasFatalFailure())
        return;
    HeadlessGame game(
        [] { return LoadingState::getNextState(std::make_shared<PlayState>(), true); });
    flixel::FlxG::updateFramerate = flixel::FlxG::drawFramerate = GetParam();

    double lastPosition = 0, worstApart = 0, worstBehind = 0, worstJump = 0, playedMs = 0;
    bool playing = false, ended = false;
    const bool done = game.runUntil(
        [&] {
            PlayState* play = PlayState::current();
            if (!play)
                return ended;
            const auto& music = flixel::FlxG::sound.music;
            const bool now = !play->startingSong && !play->endingSong && music &&
                             music->playing() && play->vocals && play->vocals->playing();
            if (now) {
                worstApart = std::max(worstApart, std::abs(play->vocals->time() - music->time()));
                worstBehind =
                    std::max(worstBehind, std::abs(Conductor::songPosition - music->time()));
                if (playing) {
                    const double step = Conductor::songPosition - lastPosition;
                    worstJump = std::max(worstJump, std::abs(step - flixel::FlxG::elapsed * 1000));
                    playedMs += step;
                }
            }
            ended = ended || play->endingSong;
            playing = now;
            lastPosition = Conductor::songPosition;
            return false;
        },
        GetParam() * 60 * 4);
    ASSERT_TRUE(done);
    EXPECT_GT(playedMs, 100000) << "the song played through";
    EXPECT_LE(worstApart, 1.0) << "ms between the voices and the music";
    EXPECT_LE(worstBehind, 1.0) << "ms between the song position and the music";
    EXPECT_LT(worstJump, 1e-6) << "ms the song position was moved by a resync";
}

INSTANTIATE_TEST_SUITE_P(UpdatesASecond, SongSyncTest, ::testing::Values(60, 144));

}  // namespace
