// Every chart the game ships, played through the real play state by the bot on the headless
// game's virtual clock, from the first frame to the screen after the song: once as a story run
// of its week from that song on and once on its own, as free play starts it.

#include "ClientPrefs.h"
#include "Conductor.h"
#include "CoolUtil.h"
#include "CreditsState.h"
#include "LoadingState.h"
#include "MainMenuState.h"
#include "ManifestResources.h"
#include "Paths.h"
#include "PlayState.h"
#include "Song.h"
#include "WeekData.h"

#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <lime/utils/Assets.h>

#include "song/ChartPlay.h"
#include "support/BuiltAssetsTest.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace {

using song_play::PlayRecord;

// One chart of one week, and how its play is started.
struct ShippedChart {
    std::string week;
    int weekIndex = 0;  // in the week list free play loads, which holds every shipped week
    // A story run plays the week's songs from this one to the week's end (any week may show in
    // the story menu, as its file says); on its own, just the song.
    std::vector<std::string> playlist;
    int difficulty = 0;  // in the week's difficulty list
    std::string difficultyName;
    bool story = false;

    const std::string& song() const { return playlist.front(); }
};

// Also the case's name in the test list: "<week>:<song>:<difficulty>:<start>".
void PrintTo(const ShippedChart& c, std::ostream* out) {
    *out << c.week << ":" << c.song() << ":" << c.difficultyName << ":"
         << (c.story ? "story-run" : "free-play");
}

// The game's own week readers over the built assets, in the order of the week list and of each
// week's songs and difficulties.
std::vector<ShippedChart> shippedCharts() {
    const std::filesystem::path previousDir = std::filesystem::current_path();
    std::filesystem::current_path(BVP_ASSET_ROOT);
    lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
    ManifestResources::init();
    std::vector<ShippedChart> charts;
    if (lime::utils::Assets::loadLibrary("default")) {
        WeekData::reloadWeekFiles(false);
        for (std::size_t w = 0; w < WeekData::weeksList.size(); ++w) {
            const WeekData& week = *WeekData::weeksLoaded.at(WeekData::weeksList[w]);
            PlayState::storyWeek = int(w);
            WeekData::rebuildDifficulties();
            std::vector<std::string> songs;
            for (std::size_t s = 0; s < week.songs.size(); ++s)
                songs.push_back(week.songs[s][0].asString());
            for (std::size_t s = 0; s < songs.size(); ++s) {
                for (std::size_t d = 0; d < CoolUtil::difficulties.size(); ++d) {
                    for (const bool story : {true, false}) {
                        ShippedChart chart{
                            week.fileName, int(w), {songs[s]}, int(d), CoolUtil::difficulties[d],
                            story};
                        if (story)
                            chart.playlist.assign(songs.begin() + std::ptrdiff_t(s), songs.end());
                        charts.push_back(chart);
                    }
                }
            }
        }
    }
    testing_support::resetAll();
    std::filesystem::current_path(previousDir);
    return charts;
}

class ShippedChartTest : public testing_support::BuiltAssetsTest,
                         public testing::WithParamInterface<ShippedChart> {};

TEST_P(ShippedChartTest, TheBotHitsEveryNoteAndThePlayLeavesByItsRoad) {
    const ShippedChart& c = GetParam();
    ASSERT_NO_FATAL_FAILURE(song_play::loadEveryLibrary());
    WeekData::reloadWeekFiles(false);
    ASSERT_LT(std::size_t(c.weekIndex), WeekData::weeksList.size());
    ASSERT_EQ(WeekData::weeksList[std::size_t(c.weekIndex)], c.week);
    PlayState::storyWeek = c.weekIndex;
    WeekData::rebuildDifficulties();
    PlayState::storyDifficulty = c.difficulty;
    const std::string folder = Paths::toSongPath(c.song());
    PlayState::SONG = Song::loadFromJson(folder + CoolUtil::getDifficultyFilePath(), folder);
    PlayState::isStoryMode = c.story;
    if (c.story) {
        PlayState::storyPlaylist = c.playlist;
        PlayState::campaignScore = 0;
        PlayState::campaignMisses = 0;
        // The opening cutscenes and dialogue are their kits' business; this starts at the
        // countdown.
        PlayState::seenCutscene = true;
    }
    ClientPrefs::gameplaySettings.set("botplay", true);
    const song_play::ChartHeads heads = song_play::countHeads(PlayState::SONG);

    const bool story = c.story;
    HeadlessGame game(
        [story] { return LoadingState::getNextState(std::make_shared<PlayState>(), story); });
    const PlayRecord record = song_play::playUntilLeft(game, 60 * 60 * 10);
    ASSERT_TRUE(record.left);

    // A chart read as nearly empty would pass everything below.
    ASSERT_GT(heads.player, c.week == "lastbell" && c.difficultyName == "Hard" ? 100 : 10);
    EXPECT_EQ(record.sicks, heads.player);
    EXPECT_EQ(record.goods + record.bads + record.shits, 0);
    EXPECT_EQ(record.misses, 0);
    int playerHeads = 0, opponentHeads = 0, unhit = 0, unsung = 0;
    for (const auto& note : record.notes) {
        if (note->mustPress) {
            playerHeads += note->isSustainNote ? 0 : 1;
            unhit += note->wasGoodHit && !note->tooLate ? 0 : 1;
        } else {
            opponentHeads += note->isSustainNote ? 0 : 1;
            unsung += note->hitByOpponent ? 0 : 1;
        }
    }
    EXPECT_EQ(playerHeads, heads.player);
    EXPECT_EQ(opponentHeads, heads.opponent);
    EXPECT_EQ(unhit, 0) << "player notes and hold pieces left unhit";
    EXPECT_EQ(unsung, 0) << "opponent notes and hold pieces left unsung";

    if (c.story && c.playlist.size() > 1) {
        EXPECT_EQ(record.exit, PlayState::SongExit::NextSong);
        EXPECT_NE(PlayState::current(), nullptr) << "the run goes on to the week's next song";
        EXPECT_EQ(Paths::toSongPath(PlayState::SONG.song()), Paths::toSongPath(c.playlist[1]));
        EXPECT_EQ(PlayState::storyPlaylist,
                  std::vector<std::string>(c.playlist.begin() + 1, c.playlist.end()));
        return;
    }
    const bool toCredits = c.story && folder == "l4st-b3ll";
    EXPECT_EQ(record.exit,
              toCredits ? PlayState::SongExit::Credits : PlayState::SongExit::MainMenu);
    if (toCredits)
        EXPECT_NE(dynamic_cast<CreditsState*>(flixel::FlxG::state), nullptr);
    else
        EXPECT_NE(dynamic_cast<MainMenuState*>(flixel::FlxG::state), nullptr);
    ASSERT_TRUE(flixel::FlxG::sound.music);
    EXPECT_TRUE(flixel::FlxG::sound.music->playing());
    EXPECT_EQ(flixel::FlxG::sound.music->sound(), Paths::musicSound("menumusic"));
}

INSTANTIATE_TEST_SUITE_P(Shipped, ShippedChartTest, testing::ValuesIn(shippedCharts()));

// The table is read when the program starts; a reader that found no week would leave it empty
// and every case above silently unrun.
using ShippedChartListTest = testing_support::GameTest;

TEST_F(ShippedChartListTest, TheEditionsSongIsListedOnEveryDifficultyForBothStarts) {
    std::vector<std::string> edition;
    for (const ShippedChart& c : shippedCharts())
        if (c.song() == "l4st-b3ll")
            edition.push_back(c.difficultyName + (c.story ? " story run" : " free play"));
    EXPECT_EQ(edition,
              (std::vector<std::string>{"Easy story run", "Easy free play", "Normal story run",
                                        "Normal free play", "Hard story run", "Hard free play"}));
}

// The voices and the music start together and stay together, and the song position, which runs
// on the frames' time, never has to be put back on the music: a steady output keeps the same
// time. The edition's story run on the hard chart, from the countdown on, played by the bot.
class SongSyncTest : public testing_support::BuiltAssetsTest,
                     public ::testing::WithParamInterface<int> {};

TEST_P(SongSyncTest, VoicesStayOnTheMusicAndTheSongNeverResyncs) {
    ASSERT_NO_FATAL_FAILURE(song_play::loadEveryLibrary());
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
