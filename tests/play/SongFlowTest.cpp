// The song's timeline: the countdown, the start of the music, a start part-way in, the delayed
// end and where the end of a song leads.

#include <flixel/util/FlxSave.h>
#include "PlayFixture.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Highscore.h"
#include "Paths.h"
#include "StrumNote.h"
#include "WeekData.h"

#include <Log.h>

#include <flixel/FlxSprite.h>
#include <flixel/sound/FlxSound.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

using play_test::chart;
using play_test::note;
using play_test::PlayTest;

// Drives a play along its timeline and checks when the countdown ticks, when the music starts and
// what the end of the song records. Each test puts a chart in the static PlayState::SONG, then
// calls generateSong, then startCountdown, finishSong or endSong. startingSong is set by hand
// where the start matters, and time passes only through frame(). Tests that need real music first
// register it with addSongAudio. SongEndTest reuses this fixture for a table of song endings.
class SongFlowTest : public PlayTest {
protected:
    // Runs the countdown of a play at `bpm` with 1 ms frames; gives the times (s) of its ticks.
    std::vector<double> countdownTicks(PlayState& play, double untilSeconds) {
        std::vector<double> ticks;
        int seen = 0;
        // The times are frame counts, so a tick or start is noted at the end of the 1 ms frame it
        // fell in. The checks therefore allow 1.5 ms.
        for (int ms = 1; ms <= int(untilSeconds * 1000); ++ms) {
            frame(play, 0.001);
            // The timer does not exist before the countdown starts. A tick shows as a rise in its
            // loop count, so two loops within one frame would be noted as one.
            if (play.startTimer && play.startTimer->elapsedLoops() > seen) {
                seen = play.startTimer->elapsedLoops();
                ticks.push_back(ms / 1000.0);
            }
            // Only the first frame with the song running is kept; later frames find the value no
            // longer negative.
            if (!play.startingSong && songStartedAt_ < 0)
                songStartedAt_ = ms / 1000.0;
        }
        return ticks;
    }
    // In seconds from the first frame; -1 means the song has not started. Google Test builds a new
    // fixture for each test, so the value does not carry over.
    double songStartedAt_ = -1;
};

TEST_F(SongFlowTest, TheCountdownTicksOnTheBeatsAndTheSongStartsAfterFive) {
    addSongAudio("fixture-song");
    Conductor::changeBPM(120);
    PlayState::SONG = SongChart(chart("Fixture Song", 120, {{true, Dynamic::array()}}));
    PlayState play;
    play.generateSong();
    play.startingSong = true;
    // Must be in place before the countdown runs, or a message about a missing sound would go
    // unnoticed.
    haxe::Log::Capture log;
    play.startCountdown();
    // Five beats of 500 ms at 120 BPM.
    EXPECT_DOUBLE_EQ(Conductor::songPosition, -2500);
    ASSERT_TRUE(play.playerStrums);
    EXPECT_EQ(play.playerStrums->length(), 4);
    EXPECT_EQ(play.opponentStrums->length(), 4);

    // Runs 0.1 s past the fifth tick, which falls at 5 * 0.5 = 2.5 s.
    const auto ticks = countdownTicks(play, 2.6);
    ASSERT_EQ(ticks.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(ticks[i], 0.5 * double(i + 1), 0.0015) << "tick " << i;
    EXPECT_NEAR(songStartedAt_, 2.5, 0.0015);
    for (const char* sound : {"intro3", "intro2", "intro1", "introGo"})
        EXPECT_FALSE(log.contains(std::string("Countdown sound missing: ") + sound)) << sound;
    for (const auto& sprite : {play.countdown3, play.countdown2, play.countdown1, play.countdownGo})
        EXPECT_TRUE(sprite && sprite->frameWidth > 0) << "each of the four ticks shows its image";
    ASSERT_TRUE(flixel::FlxG::sound.music);
    EXPECT_TRUE(flixel::FlxG::sound.music->playing());
}

TEST_F(SongFlowTest, TheSongSpeedModifierShortensTheTicksAndWidensTheHitWindow) {
    addSongAudio("fixture-song");
    Conductor::changeBPM(120);
    PlayState::SONG = SongChart(chart("Fixture Song", 120, {{true, Dynamic::array()}}));
    PlayState play;
    play.generateSong();
    play.startingSong = true;
    play.setPlaybackRate(2);
    // The window is in song time, which runs at double speed here, so 333.333 ms lasts about
    // 166.667 ms for the player.
    EXPECT_NEAR(Conductor::safeZoneOffset, 333.333, 0.001);
    play.startCountdown();

    const auto ticks = countdownTicks(play, 1.3);
    ASSERT_EQ(ticks.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i)
        EXPECT_NEAR(ticks[i], 0.25 * double(i + 1), 0.0015);
    // The same 2500 ms of lead-in, passed at double speed, takes 1.25 s.
    EXPECT_NEAR(songStartedAt_, 1.25, 0.0015) << "the song position runs twice as fast";
    ASSERT_TRUE(flixel::FlxG::sound.music);
    EXPECT_DOUBLE_EQ(flixel::FlxG::sound.music->pitch(), 2);
}

TEST_F(SongFlowTest, AStartPartWayInDropsTheEarlierNotesAndSkipsTheCountdown) {
    // The notes at 10349 and 10350 sit on either side of the cut, which lies 350 ms after the
    // start time of 10000.
    PlayState::SONG = SongChart(chart(
        "Fixture Song", 150,
        {{true, Dynamic::array({note(9000, 0), note(10349, 1), note(10350, 2), note(12000, 3)})}}));
    PlayState::startOnTime = 10000;
    PlayState play;
    play.generateSong();
    play.startingSong = true;
    play.startCountdown();

    std::vector<double> left;
    for (const auto& n : play.unspawnNotes)
        left.push_back(n->strumTime);
    EXPECT_EQ(left, (std::vector<double>{10350, 12000}));
    // The clock is set 350 ms before the requested time: 10000 - 350.
    EXPECT_DOUBLE_EQ(Conductor::songPosition, 9650);
    EXPECT_FALSE(play.startTimer) << "no countdown";
    EXPECT_TRUE(play.skipArrowStartTween);
    for (int i = 0; i < 30; ++i)
        frame(play, 1.0 / 60);
    EXPECT_FALSE(play.countdown3);
    EXPECT_FALSE(play.countdownGo);
    EXPECT_FALSE(play.startingSong) << "the song is past 0 at once";
    // The start time is static, so it has to be used up here or the next play would also begin
    // part-way in.
    EXPECT_DOUBLE_EQ(PlayState::startOnTime, 0);
}

TEST_F(SongFlowTest, TheAudioDelayHoldsTheEndBack) {
    // With 100 ms the end waits through frames of 0.05 and 0.04 s and comes with the next, at 0.11
    // s. With 0 it comes inside finishSong, so no frame is run.
    for (const int delay : {100, 0}) {
        ClientPrefs::noteOffset = delay;
        PlayState::SONG = SongChart(chart("Fixture Song", 150, {{true, Dynamic::array()}}));
        PlayState play;
        play.generateSong();
        play.finishSong();
        if (delay > 0) {
            EXPECT_FALSE(play.endingSong);
            frame(play, 0.05);
            frame(play, 0.04);
            EXPECT_FALSE(play.endingSong) << "0.09 s in";
            frame(play, 0.02);
        }
        EXPECT_TRUE(play.endingSong) << "delay " << delay;
        EXPECT_TRUE(play.transitioning);
    }
}

struct EndCase {
    const char* song;
    bool story;
    const char* setting;  // gameplay modifier turned on, or null
    PlayState::SongExit exit;
    bool weekCompleted;
};

class SongEndTest : public SongFlowTest, public testing::WithParamInterface<EndCase> {};

TEST_P(SongEndTest, TheLastSongLeadsOnAndRecordsTheWeek) {
    const EndCase c = GetParam();
    // Null leaves the gameplay settings alone.
    if (c.setting)
        ClientPrefs::gameplaySettings.set(c.setting, true);
    // storyWeek is an index into this list, and the name found there is the key the finished week
    // is stored under.
    WeekData::weeksList = {"week1"};
    PlayState::storyWeek = 0;
    PlayState::isStoryMode = c.story;
    // The playlist holds just the song being played, so endSong treats it as the last one.
    PlayState::storyPlaylist = {c.song};
    PlayState::SONG = SongChart(chart(c.song, 150, {{true, Dynamic::array()}}));
    PlayState play;
    play.generateSong();
    play.score.songScore = 1234;
    play.endSong();

    EXPECT_EQ(play.songExit, c.exit);
    ASSERT_TRUE(flixel::FlxG::sound.music);
    EXPECT_EQ(flixel::FlxG::sound.music->sound(), Paths::musicSound("menumusic"));
    EXPECT_EQ(Highscore::getScore(c.song, PlayState::storyDifficulty), 1234)
        << "the song's score is stored whatever the modifiers";
    const Dynamic completed = flixel::FlxG::save.data["weekCompleted"];
    EXPECT_EQ(completed["week1"].asBool(), c.weekCompleted);
    EXPECT_EQ(WeekData::weekCompleted.count("week1") == 1, c.weekCompleted)
        << "the story menu learns of the week as the save does";
    // Only a story run has to use up its playlist.
    EXPECT_TRUE(PlayState::storyPlaylist.empty() || !c.story);
}

// The credits need both a story run and this song, whatever the case of its name. Another song
// still completes the week but leads to the main menu. Botplay and practice keep the week from
// being recorded without changing the exit.
INSTANTIATE_TEST_SUITE_P(
    Runs, SongEndTest,
    testing::Values(EndCase{"l4st-b3ll", true, nullptr, PlayState::SongExit::Credits, true},
                    EndCase{"L4st-B3ll", true, nullptr, PlayState::SongExit::Credits, true},
                    EndCase{"l4st-b3ll", false, nullptr, PlayState::SongExit::MainMenu, false},
                    EndCase{"other", true, nullptr, PlayState::SongExit::MainMenu, true},
                    EndCase{"l4st-b3ll", true, "botplay", PlayState::SongExit::Credits, false},
                    EndCase{"l4st-b3ll", true, "practice", PlayState::SongExit::Credits, false}));

TEST_F(SongFlowTest, AStoryRunWithAnUnknownWeekStillStoresTheSongAndMovesOn) {
    // With an empty list, index 3 names no week. endSong must log that and carry on, storing the
    // song's score but neither a week score nor a finished week.
    WeekData::weeksList.clear();
    PlayState::storyWeek = 3;
    PlayState::isStoryMode = true;
    PlayState::storyPlaylist = {"l4st-b3ll"};
    PlayState::SONG = SongChart(chart("l4st-b3ll", 150, {{true, Dynamic::array()}}));
    PlayState play;
    play.generateSong();
    play.score.songScore = 500;
    haxe::Log::Capture log;
    play.endSong();

    EXPECT_TRUE(log.contains("is not in the week list"));
    EXPECT_EQ(play.songExit, PlayState::SongExit::Credits);
    EXPECT_EQ(Highscore::getScore("l4st-b3ll", PlayState::storyDifficulty), 500);
    EXPECT_FALSE(flixel::FlxG::save.data["weekCompleted"].isObject());
    EXPECT_TRUE(Highscore::weekScores.empty());
}

TEST_F(SongFlowTest, NotesLeftAtTheEndCostHealthAndCanKill) {
    for (const bool practice : {false, true}) {
        PlayState::SONG = SongChart(
            chart("Fixture Song", 150, {{true, Dynamic::array({note(100, 0), note(200, 1)})}}));
        PlayState play;
        play.generateSong();
        // Set by hand so that the notes at 100 and 200 ms lie well before the end.
        play.songLength = 10000;
        play.score.practiceMode = practice;
        play.score.health = 0.1;
        play.endSong();
        // The two notes use up the whole 0.1. At the 0.0475 of an ordinary miss, 0.005 would
        // remain.
        EXPECT_NEAR(play.score.health, 0.0, 1e-9);
        EXPECT_EQ(play.isDead, !practice);
        EXPECT_EQ(play.endingSong, practice) << "a death stops the end before the scores";
    }
}

}  // namespace

namespace {

TEST_F(SongFlowTest, ASongWithoutItsMusicDoesNotRunOnTheMenuMusic) {
    flixel::FlxG::sound.playMusic(Paths::musicSound("menumusic"));
    // A time far from the song's, so a clock that followed this music would give itself away.
    flixel::FlxG::sound.music->setTime(40000);
    PlayState::SONG = SongChart(chart("Fixture Song", 150, {{true, Dynamic::array()}}));
    PlayState play;
    play.generateSong();
    play.startingSong = true;
    play.skipCountdown = true;
    play.startCountdown();
    frame(play, 1.0 / 60);
    EXPECT_FALSE(flixel::FlxG::sound.music);
    // One frame should add only about 17 ms to this, while following the menu music would jump to
    // around 40000.
    Conductor::songPosition = 250;
    frame(play, 1.0 / 60);
    EXPECT_LT(Conductor::songPosition, 1000) << "the clock keeps its own time";
}

}  // namespace
