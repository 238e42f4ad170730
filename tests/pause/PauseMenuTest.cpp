// The pause menu over a running play: its lists, the song and the countdown held still while
// it is open, resume, restart, the way out to the main menu, the charting tools and the
// difficulty list.

#include "PauseFixture.h"

#include "Conductor.h"
#include "MainMenuState.h"
#include "Note.h"

#include <Log.h>

#include <flixel/text/FlxText.h>
#include <flixel/util/FlxTimer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <regex>

namespace {

using flixel::FlxG;
using pause_test::Key;
using pause_test::PauseTest;

// Entries in the order the menu shows them outside charting mode. The spelling matters too:
// choose() finds an entry by comparing these exact strings.
const std::vector<std::string> kMainList = {"Resume", "Restart Song", "Change Difficulty",
                                            "Exit to menu"};

TEST_F(PauseTest, WhilePausedTheSongStandsStillAndResumeGoesOnFromThere) {
    startPlay();
    playInto(1000);
    // ENTER is pressed by hand here because pause() uses ESCAPE. ENTER also chooses an entry, so
    // if the opening press reached the new menu it would pick "Resume" and close it again.
    game_->press(Key::ENTER);
    game_->frames(1);
    game_->release(Key::ENTER);
    game_->frames(1);
    ASSERT_NE(menu(), nullptr) << "ENTER pauses and the same press does not resume";
    EXPECT_EQ(shownItems(), kMainList);
    EXPECT_EQ(selected(), "Resume");

    // Both clocks are read only once the menu is open, so they can be compared exactly. The 240
    // frames that follow are four seconds at 60 a second; a clock still running would be far off.
    const double position = Conductor::songPosition;
    const double musicTime = FlxG::sound.music->time();
    game_->frames(240);
    EXPECT_DOUBLE_EQ(Conductor::songPosition, position);
    EXPECT_DOUBLE_EQ(FlxG::sound.music->time(), musicTime);
    EXPECT_FALSE(FlxG::sound.music->playing());
    ASSERT_TRUE(menu()->pauseMusic);
    EXPECT_TRUE(menu()->pauseMusic->playing());
    EXPECT_LE(menu()->pauseMusic->volume(), 0.05) << "the pause music fades in slowly";

    tap(Key::ENTER);
    EXPECT_EQ(menu(), nullptr);
    EXPECT_FALSE(PlayState::current()->paused);
    // 30 frames are 500 ms, so music stopped at 1000 should now be near 1500. The tolerance of 60
    // ms is between three and four frames.
    game_->frames(30);
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_NEAR(FlxG::sound.music->time(), musicTime + 500, 60);
    EXPECT_NEAR(Conductor::songPosition, musicTime + 500, 60);
}

TEST_F(PauseTest, TheCountdownWaitsWhilePaused) {
    startPlay();
    ASSERT_TRUE(game_->runUntil(
        [] {
            auto* play = PlayState::current();
            // The timer is tested for null before it is read, as the countdown may not have made
            // it yet. Stopping at exactly two loops puts the pause in the middle of the countdown.
            return play->startTimer && play->startTimer->elapsedLoops() == 2;
        },
        300));
    pause();
    const auto& timer = *PlayState::current()->startTimer;
    const double position = Conductor::songPosition;
    game_->frames(240);
    EXPECT_EQ(timer.elapsedLoops(), 2);
    EXPECT_DOUBLE_EQ(Conductor::songPosition, position);
    EXPECT_TRUE(PlayState::current()->startingSong);

    tap(Key::ENTER);
    ASSERT_EQ(menu(), nullptr);
    EXPECT_TRUE(game_->runUntil([] { return !PlayState::current()->startingSong; }, 120))
        << "the rest of the countdown, then the song";
}

TEST_F(PauseTest, UpFromTheFirstItemWrapsToTheLast) {
    startPlay();
    playInto(500);
    pause();
    // One step up from index 0 lands on index 3 of the four entries, and one step down from there
    // returns to 0.
    tap(Key::UP);
    EXPECT_EQ(selected(), "Exit to menu");
    tap(Key::DOWN);
    EXPECT_EQ(selected(), "Resume");
    const auto& items = menu()->grpMenuShit->members;
    // With the selection back on the first entry, that one is fully opaque and its neighbour is
    // dimmed to 0.6.
    EXPECT_DOUBLE_EQ(items[0]->alpha, 1);
    EXPECT_DOUBLE_EQ(items[1]->alpha, 0.6);
}

TEST_F(PauseTest, ExitToMenuAsksForTheMainMenuWithItsMusic) {
    // Not zero beforehand, so the 0 expected after leaving cannot simply be the starting value.
    PlayState::deathCounter = 3;
    startPlay();
    playInto(500);
    pause();
    tap(Key::UP);
    tap(Key::ENTER);

    // The request is checked right after the key, while the change of state itself is given up to
    // 240 steps further down.
    EXPECT_EQ(PauseSubState::requestedScreen, PauseSubState::Screen::MainMenu);
    ASSERT_TRUE(FlxG::sound.music);
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::musicSound("menumusic"));
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_EQ(PlayState::deathCounter, 0);
    EXPECT_TRUE(game_->runUntil(
        [] { return dynamic_cast<MainMenuState*>(flixel::FlxG::state) != nullptr; }, 240));
}

TEST_F(PauseTest, RestartSongMakesTheSameSongAgain) {
    startPlay();
    playInto(500);
    // Kept only to compare addresses: the restart replaces this play, so it must not be
    // dereferenced afterwards.
    PlayState* first = PlayState::current();
    pause();
    choose("Restart Song");
    EXPECT_EQ(FlxG::sound.music->volume(), 0);
    ASSERT_TRUE(game_->runUntil(
        [first] { return PlayState::current() && PlayState::current() != first; }, 240))
        << "a new play behind the door";
    EXPECT_TRUE(PlayState::current()->startingSong);
}

TEST_F(PauseTest, ChartingModeAddsItsToolsOnceTheSongHasStarted) {
    PlayState::chartingMode = true;
    startPlay();
    // The countdown has begun but the music has not, which is the one difference between the two
    // lists: "Skip Time" is absent here and present after playInto().
    ASSERT_TRUE(game_->runUntil([] { return PlayState::current()->startedCountdown; }, 60));
    game_->frames(10);
    pause();
    EXPECT_EQ(shownItems(),
              (std::vector<std::string>{"Resume", "Restart Song", "Leave Charting Mode", "End Song",
                                        "Toggle Practice Mode", "Toggle Botplay",
                                        "Change Difficulty", "Exit to menu"}));
    tap(Key::ENTER);

    playInto(500);
    pause();
    EXPECT_EQ(shownItems(),
              (std::vector<std::string>{"Resume", "Restart Song", "Leave Charting Mode",
                                        "Skip Time", "End Song", "Toggle Practice Mode",
                                        "Toggle Botplay", "Change Difficulty", "Exit to menu"}));
}

TEST_F(PauseTest, ThePracticeAndBotToggles) {
    PlayState::chartingMode = true;
    startPlay();
    playInto(500);
    pause();
    PlayState& play = *PlayState::current();
    // choose() only moves down, so an entry above the selection is reached by wrapping round. In
    // this nine-entry list that takes at most 8 taps, within its limit of 12.
    choose("Toggle Practice Mode");
    EXPECT_TRUE(play.score.practiceMode);
    EXPECT_TRUE(menu()->practiceText->visible);
    choose("Toggle Botplay");
    EXPECT_TRUE(play.score.cpuControlled);
    EXPECT_TRUE(play.botplayTxt->visible);
    // The flag is up although no difficulty was chosen; the toggles raise it as well.
    EXPECT_TRUE(PlayState::changedDifficulty);
    choose("Toggle Practice Mode");
    EXPECT_FALSE(play.score.practiceMode);
    EXPECT_FALSE(menu()->practiceText->visible);
    EXPECT_NE(menu(), nullptr) << "the toggles leave the menu open";
}

TEST_F(PauseTest, HoldingRightOnSkipTimeRunsFortyFiveSecondsASecondAndWraps) {
    PlayState::chartingMode = true;
    startPlay();
    playInto(1000);
    pause();
    // "Skip Time" is at index 3 of the charting list, three steps below "Resume".
    for (int i = 0; i < 3; ++i)
        tap(Key::DOWN);
    ASSERT_EQ(selected(), "Skip Time");
    PauseSubState& m = *menu();
    const double length = FlxG::sound.music->length();
    // Longer than the 22.5 s run measured below, so that run can pass the end at most once and the
    // remainder stays unambiguous.
    ASSERT_GT(length, 30000);
    const double start = m.curTime;
    EXPECT_DOUBLE_EQ(start, Conductor::songPosition);
    ASSERT_TRUE(m.skipTimeText);
    EXPECT_TRUE(m.skipTimeText->visible);

    game_->press(Key::RIGHT);
    game_->frames(25);  // 0.42 s: only the press's step
    EXPECT_DOUBLE_EQ(m.curTime, start + 1000);
    game_->frames(11);  // past half a second
    const double before = m.curTime;
    game_->frames(30);
    // Adding the length before the remainder undoes a wrap. With a length of 60000, going from
    // 50000 to 12500 gives -37500 + 60000 = 22500; without a wrap the added length drops out
    // again.
    const double ran = std::fmod(m.curTime - before + length, length);
    EXPECT_NEAR(ran, 22500, 800) << "half a second at 45 s a second";

    bool wrapped = false;
    double last = m.curTime;
    // A held key moves 750 ms a frame, so 240 frames cover 180 s of music. The first drop in
    // curTime is the wrap, and each value must stay from 0 up to, but not including, the length.
    for (int i = 0; i < 240 && !wrapped; ++i) {
        game_->frames(1);
        ASSERT_GE(m.curTime, 0);
        ASSERT_LT(m.curTime, length);
        wrapped = m.curTime < last;
        last = m.curTime;
    }
    EXPECT_TRUE(wrapped) << "past the end of the music it starts again from the beginning";
    game_->release(Key::RIGHT);
}

TEST_F(PauseTest, SkipTimeJumpsForwardInThePlayAndBackByRestartingThere) {
    PlayState::chartingMode = true;
    startPlay();
    playInto(1000);
    PlayState* play = PlayState::current();
    pause();
    for (int i = 0; i < 3; ++i)
        tap(Key::DOWN);
    // Separate taps never reach the half second of holding, so each adds exactly 1000 ms: ten from
    // just past 0:01 show 0:11.
    for (int i = 0; i < 10; ++i)
        tap(Key::RIGHT);
    const double target = menu()->curTime;
    EXPECT_NEAR(target, Conductor::songPosition + 10000, 1e-6);
    std::smatch shown;
    const std::string text = menu()->skipTimeText->text();
    ASSERT_TRUE(std::regex_match(text, shown, std::regex(R"(0:11 / (\d+):(\d\d))"))) << text;
    EXPECT_EQ(std::stoi(shown[1]) * 60 + std::stoi(shown[2]),
              int(FlxG::sound.music->length() / 1000))
        << "the music's length in minutes and seconds";
    tap(Key::ENTER);

    EXPECT_EQ(menu(), nullptr);
    EXPECT_EQ(PlayState::current(), play) << "forward keeps the running play";
    EXPECT_NEAR(FlxG::sound.music->time(), target, 50);
    // No note before the landing point is left waiting, nor any in the 350 ms after it: for a
    // target of 11000 the earliest allowed is 11350.
    for (const auto& note : play->unspawnNotes)
        EXPECT_GE(note->strumTime, target + 350);

    pause();
    for (int i = 0; i < 3; ++i)
        tap(Key::DOWN);
    // Five steps back from about 11 s give about 6 s, behind the song's position but clear of
    // zero, so nothing wraps.
    for (int i = 0; i < 5; ++i)
        tap(Key::LEFT);
    const double back = menu()->curTime;
    tap(Key::ENTER);
    ASSERT_TRUE(game_->runUntil(
        [play] { return PlayState::current() && PlayState::current() != play; }, 10))
        << "back restarts at once, without the door";
    game_->frames(5);
    // The new play begins 350 ms ahead of the chosen time, so 6000 gives about 5650. The tolerance
    // leaves room for the five frames just run, some 83 ms.
    EXPECT_NEAR(Conductor::songPosition, back - 350, 200) << "the new play starts there";
}

TEST_F(PauseTest, TheDifficultyListAndItsBack) {
    startPlay();
    playInto(500);
    PlayState* play = PlayState::current();
    pause();
    choose("Change Difficulty");
    EXPECT_EQ(shownItems(), (std::vector<std::string>{"Easy", "Normal", "Hard", "BACK"}));
    // The list opens on its first entry, not on the difficulty being played, which is Normal.
    EXPECT_EQ(selected(), "Easy");

    choose("BACK");
    EXPECT_EQ(shownItems(), kMainList);
    EXPECT_EQ(selected(), "Resume");

    choose("Change Difficulty");
    choose("Hard");
    // The index of "Hard" in the difficulty list. The chart is already swapped at this point,
    // before the new play exists.
    EXPECT_EQ(PlayState::storyDifficulty, 2);
    EXPECT_TRUE(PlayState::changedDifficulty);
    EXPECT_EQ(PlayState::SONG.notes().size(),
              Song::loadFromJson("l4st-b3ll-hard", "l4st-b3ll").notes().size());
    ASSERT_TRUE(game_->runUntil(
        [play] { return PlayState::current() && PlayState::current() != play; }, 240));
}

TEST_F(PauseTest, ADifficultyWithoutAChartIsRefusedAndTheListStays) {
    // Replaces the three names from SetUp(). The fourth has no chart under the song's name with
    // "-nightmare" added, so loading it fails.
    CoolUtil::difficulties = {"Easy", "Normal", "Hard", "Nightmare"};
    startPlay();
    playInto(500);
    PlayState* play = PlayState::current();
    const SongChart chart = PlayState::SONG;
    pause();
    choose("Change Difficulty");
    // Opened just before the choice so that the line logged by the failed load is caught.
    haxe::Log::Capture log;
    choose("Nightmare");

    EXPECT_TRUE(log.contains("l4st-b3ll-nightmare"));
    EXPECT_TRUE(soundPlaying("cancelMenu"));
    // A further second of frames, so that a restart set off by the refused choice would have time
    // to show.
    game_->frames(60);
    ASSERT_EQ(PlayState::current(), play);
    ASSERT_NE(menu(), nullptr);
    EXPECT_EQ(selected(), "Nightmare");
    EXPECT_EQ(shownItems(),
              (std::vector<std::string>{"Easy", "Normal", "Hard", "Nightmare", "BACK"}));
    EXPECT_EQ(PlayState::SONG.data, chart.data) << "the chart being played is kept";
    // Still the index of Normal; an accepted "Nightmare" would have made it 3.
    EXPECT_EQ(PlayState::storyDifficulty, 1);
    EXPECT_FALSE(PlayState::changedDifficulty);
}

}  // namespace
