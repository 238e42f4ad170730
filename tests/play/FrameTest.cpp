// The frame loop: notes spawned ahead of time and moved towards their receptors, the bot and
// the opponent hitting theirs, the camera zoom on section starts and the voice resync (also on
// the sample while an output device plays).

#include "PlayFixture.h"
#include "support/KeyboardPlayer.h"

#include "BGSprite.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "KeyboardScheme.h"
#include "PlayerSettings.h"
#include "StrumNote.h"
#include "stages/PlazaStage.h"
#include "support/StageOf.h"

#include <audio/Mixer.h>
#include <backend/Backend.h>
#include <flixel/FlxCamera.h>
#include <flixel/input/InputDevices.h>
#include <flixel/input/keyboard/FlxKey.h>
#include <flixel/sound/FlxSound.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <set>
#include <thread>
#include <vector>

namespace {

using stage_test::stageAs;

using play_test::chart;
using play_test::note;
using play_test::PlayTest;

class FrameTest : public PlayTest {
protected:
    // A play with its receptors built and the countdown over, at song position `position`.
    void startAt(PlayState& play, double position) {
        play.generateSong();
        play.skipCountdown = true;
        play.startCountdown();
        Conductor::songPosition = position;
    }
    // A frame that does not move the song clock.
    static void still(PlayState& play) {
        flixel::FlxG::elapsed = 0;
        play.update(0);
    }
    // The fixture song's play at its very start: receptors built, the music and voices just
    // begun, no countdown.
    static void startSong(PlayState& play) {
        play.generateSong();
        play.startingSong = true;
        play.skipCountdown = true;
        play.startCountdown();
        still(play);
    }
};

TEST_F(FrameTest, NotesSitBelowUpScrollReceptorsAndAboveDownScrollOnes) {
    for (const bool down : {false, true}) {
        ClientPrefs::downScroll = down;
        PlayState::SONG =
            SongChart(chart("Fixture Song", 150, {{true, Dynamic::array({note(1000, 2)})}}));
        PlayState play;
        startAt(play, 0);
        still(play);
        ASSERT_EQ(play.notes->length(), 1) << "1000 ms ahead is inside the spawn window";
        const Note& n = *play.notes->members[0];
        const StrumNote& strum = *play.playerStrums->members[2];
        EXPECT_DOUBLE_EQ(n.y - strum.y, down ? -450 : 450);
        EXPECT_DOUBLE_EQ(n.x, strum.x);
    }
}

TEST_F(FrameTest, SlowScrollSpeedsSpawnNotesEarlier) {
    struct Case {
        double speed;
        double window;  // ms ahead at which a note spawns
    };
    for (const Case c : {Case{1, 2000}, Case{2, 2000}, Case{0.5, 4000}}) {
        PlayState::SONG =
            SongChart(chart("Fixture Song", 150, {{true, Dynamic::array({note(6000, 0)})}}));
        PlayState play;
        startAt(play, 6000 - c.window - 1);
        play.set_songSpeed(c.speed);
        still(play);
        EXPECT_EQ(play.notes->length(), 0) << "speed " << c.speed;
        Conductor::songPosition = 6000 - c.window + 1;
        still(play);
        EXPECT_EQ(play.notes->length(), 1) << "speed " << c.speed;
        EXPECT_TRUE(play.unspawnNotes.empty());
    }
}

TEST_F(FrameTest, AScrollSpeedOfZeroKeepsEveryNumberFinite) {
    PlayState::SONG = SongChart(
        chart("Fixture Song", 150, {{true, Dynamic::array({note(500, 0, 400), note(90000, 1)})}}));
    PlayState play;
    startAt(play, 0);
    play.set_songSpeed(0);
    EXPECT_TRUE(std::isfinite(play.noteKillOffset));
    still(play);
    play.set_songSpeed(1);
    still(play);
    for (const auto& n : play.allNotes) {
        EXPECT_TRUE(std::isfinite(n->y)) << n->strumTime;
        EXPECT_TRUE(std::isfinite(n->scale.y)) << n->strumTime;
    }
}

TEST_F(FrameTest, AnUnhitPlayerNoteIsMissedOncePastTheKillOffsetButNeverUnderTheBot) {
    for (const bool bot : {false, true}) {
        PlayState::SONG =
            SongChart(chart("Fixture Song", 150, {{true, Dynamic::array({note(100, 0)})}}));
        PlayState play;
        judgeWith(play);
        startAt(play, 0);
        still(play);
        // The note is hittable only now; the bot would hit it here, so it must not see it.
        play.score.cpuControlled = bot;
        play.notes->members[0]->blockHit = true;
        Conductor::songPosition = 100 + 350 + 1;
        still(play);
        EXPECT_EQ(play.notes->length(), 0);
        EXPECT_EQ(play.score.songMisses, bot ? 0 : 1);
        EXPECT_EQ(play.score.combo, 0);
    }
}

// A chart of four sections at 150 bpm (1.6 s each): the opponent sings the first, the player
// the second and the fourth, both the third. Player holds give sustain pieces.
Dynamic botplayChart() {
    return chart("Fixture Song", 150,
                 {{false, Dynamic::array({note(200, 4), note(600, 5), note(1000, 6, 300)})},
                  {true, Dynamic::array({note(1700, 0), note(2100, 1, 250), note(2500, 3)})},
                  {true, Dynamic::array({note(3300, 2), note(3700, 7), note(4100, 0, 500)})},
                  {true, Dynamic::array({note(5000, 1), note(5000, 6), note(5600, 3)})}});
}

TEST_F(FrameTest, TheBotHitsEveryPlayerNoteWithoutScoring) {
    PlayState::SONG = SongChart(botplayChart());
    PlayState play;
    judgeWith(play);
    play.camGame = std::make_shared<flixel::FlxCamera>();
    play.camGame->zoom = play.defaultCamZoom;
    play.score.cpuControlled = true;
    play.generateSong();
    int heads = 0, pieces = 0, opponent = 0;
    for (const auto& n : play.unspawnNotes) {
        if (!n->mustPress)
            ++opponent;
        else if (n->isSustainNote)
            ++pieces;
        else
            ++heads;
    }
    ASSERT_GT(pieces, 0);
    play.startingSong = true;
    play.startCountdown();

    std::set<const Note*> flashed;
    bool zoomedBeforeOpponent = false;
    for (int i = 0; i < 60 * 10 && !(play.unspawnNotes.empty() && play.notes->length() == 0); ++i) {
        const double zoomBefore = play.camGame->zoom;
        frame(play, 1.0 / 60);
        if (play.camGame->zoom > zoomBefore + 1e-9 && flashed.empty())
            zoomedBeforeOpponent = true;
        for (const auto& n : play.allNotes) {
            if (!n->mustPress && n->hitByOpponent && flashed.insert(n.get()).second) {
                const auto& strum = *play.opponentStrums->members[std::size_t(n->noteData)];
                EXPECT_EQ(strum.animation.name(), "confirm") << n->strumTime;
            }
        }
    }
    EXPECT_EQ(int(flashed.size()), opponent);
    EXPECT_EQ(play.score.sicks, heads);
    EXPECT_EQ(play.score.combo, heads);
    EXPECT_EQ(play.score.songMisses, 0);
    EXPECT_EQ(play.score.songScore, 0);
    EXPECT_EQ(play.score.songHits, 0);
    EXPECT_NEAR(play.score.health, std::min(2.0, 1 + 0.023 * (heads + pieces)), 1e-9);
    EXPECT_TRUE(play.unspawnNotes.empty());
    EXPECT_EQ(play.notes->length(), 0);
    EXPECT_TRUE(play.camZooming);
    EXPECT_FALSE(zoomedBeforeOpponent);
}

TEST_F(FrameTest, ASectionStartBumpsTheZoomOnlyOnceTheOpponentSangAndBelowTheCap) {
    struct Case {
        bool zooming;
        double from;
        double to;
    };
    for (const Case c : {Case{true, 1.05, 1.065}, Case{true, 1.349, 1.364}, Case{true, 1.35, 1.35},
                         Case{false, 1.05, 1.05}}) {
        PlayState::SONG = SongChart(botplayChart());
        PlayState play;
        play.camGame = std::make_shared<flixel::FlxCamera>();
        play.camHUD = std::make_shared<flixel::FlxCamera>();
        play.camGame->zoom = c.from;
        play.camZooming = c.zooming;
        play.curSection = 1;
        play.sectionHit();
        EXPECT_NEAR(play.camGame->zoom, c.to, 1e-12) << c.from;
        EXPECT_NEAR(play.camHUD->zoom, c.zooming && c.from < 1.35 ? 1.03 : 1, 1e-12);
    }
}

TEST_F(FrameTest, MusicThatDriftsFromTheSongPositionIsResyncedAtTheNextStep) {
    addSongAudio("fixture-song");
    for (const double drift : {25.0, 15.0}) {
        PlayState::SONG = SongChart(chart("Fixture Song", 150, {{true, Dynamic::array()}}));
        PlayState play;
        startSong(play);
        ASSERT_TRUE(flixel::FlxG::sound.music);
        auto& music = *flixel::FlxG::sound.music;
        music.pause();
        play.vocals->pause();
        music.setTime(30);
        play.vocals->setTime(30 + drift);
        Conductor::songPosition = 30 + drift;
        play.stepHit();
        if (drift > 20) {
            EXPECT_NEAR(Conductor::songPosition, 30, 1) << "the song position follows the music";
            EXPECT_NEAR(play.vocals->time(), 30, 1);
        } else {
            EXPECT_DOUBLE_EQ(Conductor::songPosition, 30 + drift) << "within 20 ms: left alone";
        }
    }
}

// An output device that pulls the game's mixer in blocks on its own thread, steadily, as a
// sound card does: the main thread's positions are then interpolated between its pulls.
class SteadyDevice {
public:
    SteadyDevice() {
        auto& mixer = audio::Mixer::instance();
        mixer.configure(44100, audio::Mixer::Clock::Interpolated);
        thread_ = std::thread([this, &mixer] {
            std::vector<float> block(2 * kBlock);
            auto due = std::chrono::steady_clock::now();
            while (!stop_) {
                mixer.pull(block.data(), kBlock);
                due += std::chrono::microseconds(kBlock * 1000000 / 44100);
                std::this_thread::sleep_until(due);
            }
        });
    }
    ~SteadyDevice() {
        stop_ = true;
        thread_.join();
        audio::Mixer::instance().configure(44100, audio::Mixer::Clock::Exact);
    }
    // Long enough for the device to take whatever was asked of the mixer.
    static void settle() { std::this_thread::sleep_for(std::chrono::milliseconds(60)); }

private:
    static constexpr int kBlock = 1024;
    std::atomic<bool> stop_{false};
    std::thread thread_;
};

TEST_F(FrameTest, VoicesStartAndResyncOnTheMusicsSampleWhileADevicePlays) {
    files_.addSound("songs", "fixture-song/Inst.ogg", 4);
    files_.addSound("songs", "fixture-song/Voices.ogg", 4);
    SteadyDevice device;
    PlayState::SONG = SongChart(chart("Fixture Song", 150, {{true, Dynamic::array()}}));
    PlayState play;
    startSong(play);
    ASSERT_TRUE(flixel::FlxG::sound.music);
    auto& music = *flixel::FlxG::sound.music;
    const auto apart = [&] { return std::abs(play.vocals->time() - music.time()); };
    SteadyDevice::settle();
    EXPECT_LE(apart(), 1.0) << "ms between the voices and the music after the start";
    // Each resync reads the music while the device plays on; the voices must land on it
    // whenever in the device's block the read falls.
    for (int k = 0; k < 6; ++k) {
        play.vocals->setTime(music.time() + 60);
        SteadyDevice::settle();
        ASSERT_GT(apart(), 30);
        std::this_thread::sleep_for(std::chrono::microseconds(3700 * k));
        play.resyncVocals();
        SteadyDevice::settle();
        EXPECT_LE(apart(), 1.0) << "ms between the voices and the music after resync " << k;
    }
    play.setSongTime(1500);  // the pause menu's skip
    SteadyDevice::settle();
    EXPECT_LE(apart(), 1.0) << "ms between the voices and the music after a skip";
}

}  // namespace

namespace {

TEST_F(FrameTest, BeatsRestartTheStageDancersOnceEachAndNotAfterARewind) {
    // Named as in the generated sheet, which the shared library may also offer.
    files_.addSparrow("default", "holiday/bottomBop",
                      testing_support::numbered("Bottom Level Boppers Idle", 4));
    PlayState::curStage = "plaza";
    PlayState::SONG = SongChart(chart("Fixture Song", 150, {{true, Dynamic::array()}}));
    PlayState play;
    play.stage = std::make_unique<PlazaStage>(play);
    stageAs<PlazaStage>(play).bottomBoppers = std::make_shared<BGSprite>(
        "holiday/bottomBop", 0, 0, 1, 1, std::vector<std::string>{"Bottom Level Boppers Idle"});
    auto& anim = *stageAs<PlazaStage>(play).bottomBoppers->animation.curAnim;
    struct Beat {
        int beat;
        double heyTimer;
        bool restarts;
    };
    for (const Beat b : {Beat{1, 0, true}, Beat{2, 0.5, false}, Beat{3, 0, true}, Beat{2, 0, false},
                         Beat{3, 0, false}, Beat{4, 0, true}}) {
        anim.setCurFrame(2);
        play.heyTimer = b.heyTimer;
        play.curBeat = b.beat;
        play.beatHit();
        EXPECT_EQ(anim.curFrame() == 0, b.restarts) << "beat " << b.beat;
    }
}

}  // namespace

namespace {

// The reset key gives up the song: it empties the health once the countdown runs, unless the
// player turned the key off or the song is already ending.
TEST_F(FrameTest, TheResetKeyEmptiesTheHealthOnceTheCountdownRuns) {
    struct Case {
        bool noReset;
        bool countdown;
        bool ending;
        bool emptied;
    };
    for (const Case c : {Case{false, true, false, true}, Case{true, true, false, false},
                         Case{false, false, false, false}, Case{false, true, true, false}}) {
        SCOPED_TRACE(testing::Message() << c.noReset << c.countdown << c.ending);
        testing_support::soloKeyboardPlayer();
        ClientPrefs::noReset = c.noReset;
        PlayState::SONG = SongChart(chart("Fixture Song", 150, {{true, Dynamic::array()}}));
        PlayState play;
        play.generateSong();
        play.startedCountdown = c.countdown;
        play.endingSong = c.ending;

        flixel::input::devices().reset();
        backend::Event key;
        key.type = backend::EventType::KeyDown;
        key.keyCode = flixel::input::keyboard::FlxKey::R;
        flixel::input::devices().onEvent(key);
        frame(play, 1.0 / 60);
        EXPECT_EQ(play.score.health <= 0, c.emptied);
        EXPECT_EQ(play.isDead, c.emptied);
        flixel::input::devices().reset();
    }
}

}  // namespace
