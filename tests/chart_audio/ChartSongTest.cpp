// The chart editor's song loading on the headless game: both tracks found from the song's
// name, the music waiting paused at the section, a missing voice track or instrumental, a
// reload replacing the voices, the end of the instrumental, and the generated song "test".

#include "Conductor.h"
#include "Paths.h"
#include "editors/ChartEditorAudio.h"

#include "support/BuiltAssetsTest.h"
#include "support/FakeAssets.h"
#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <lime/media/AudioBuffer.h>
#include <lime/utils/Assets.h>
#include <openfl/media/Sound.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

using editors::ChartSong;
using flixel::FlxG;
using flixel::sound::FlxSound;

namespace {

// Compares pointers, so it answers for this very sound object and not for another one that plays
// the same track.
bool listed(const std::shared_ptr<FlxSound>& sound) {
    const auto& members = FlxG::sound.list.members;
    return std::find(members.begin(), members.end(), sound) != members.end();
}

class ChartSongLoad : public testing_support::GameTest {
protected:
    void SetUp() override {
        // The 1 is a length of one second, which the end-of-track test depends on when it counts
        // frames.
        files.addSound("songs", "tone/Inst.ogg", 1);
        files.addSound("songs", "tone/Voices.ogg", 1);
        files.addSound("songs", "hum/Inst.ogg", 1);  // no voices
        game = std::make_unique<HeadlessGame>(flixel::FlxGame::factoryOf<flixel::FlxState>());
        game->frames(1);
    }
    // Ends the game while the voices and the fake files still exist. Left to member destruction,
    // vocals would go before the game, since members are destroyed in reverse order of
    // declaration.
    void TearDown() override { game.reset(); }

    void load(const ChartSong& song) {
        // vocals is passed as the variable itself: the loader finds the previous voices in it,
        // stops them, and leaves the new ones in their place.
        editors::loadChartSong(vocals, song, [this] {
            ++backToTop;
            // Recorded inside the callback because the song position moves on with the music, so a
            // later look could not tell what it was at the moment of the restart.
            positionAtTop = Conductor::songPosition;
        });
    }

    testing_support::FakeAssets files;
    std::unique_ptr<HeadlessGame> game;
    std::shared_ptr<FlxSound> vocals;
    int backToTop = 0;
    // Starts at -1 so that a 0 found later can only have been written by the callback.
    double positionAtTop = -1;
};

TEST_F(ChartSongLoad, BothTracksLoadAndTheMusicWaitsPausedAtTheSection) {
    // The values are the song name, the start and the chart length, both in milliseconds. A
    // fourth, the instrumental's volume, is left out here and comes out as 0.6.
    load({"tone", 400, 5000});
    const auto& music = FlxG::sound.music;
    ASSERT_TRUE(music);
    EXPECT_EQ(music->sound(), Paths::instSound("tone"));
    EXPECT_TRUE(music->looped);
    EXPECT_DOUBLE_EQ(music->volume(), 0.6);
    EXPECT_FALSE(music->playing());
    EXPECT_DOUBLE_EQ(music->time(), 400);
    EXPECT_DOUBLE_EQ(Conductor::songPosition, 400);
    // Ten frames are about 167 ms, so music that was running would have moved well away from 400.
    game->frames(10);
    EXPECT_DOUBLE_EQ(music->time(), 400) << "still paused";

    ASSERT_TRUE(vocals);
    EXPECT_EQ(vocals->sound(), Paths::voicesSound("tone"));
    EXPECT_TRUE(listed(vocals));
    EXPECT_FALSE(vocals->playing());
    // The decoded buffer the waveform reads: the mono tone, two bytes a frame.
    const auto buffer = vocals->buffer();
    ASSERT_TRUE(buffer);
    EXPECT_EQ(buffer->channels(), 1);
    EXPECT_EQ(buffer->sampleRate(), 22050);
    EXPECT_EQ(buffer->byteLength(), 2 * buffer->frames());
    // Pointer equality: asking Paths again has to lead to the same decoded buffer, not to an equal
    // copy.
    EXPECT_EQ(buffer, Paths::voicesSound("tone")->buffer()) << "the buffer the mixer plays";
}

TEST_F(ChartSongLoad, AMissingVoiceTrackIsASilentSoundOutsideTheList) {
    load({"hum", 0, 5000});
    // A missing track still gives a sound object, so code that plays or pauses the voices needs no
    // null check.
    ASSERT_TRUE(vocals);
    EXPECT_EQ(vocals->buffer(), nullptr);
    EXPECT_FALSE(listed(vocals));
    vocals->play();
    EXPECT_FALSE(vocals->playing());
    EXPECT_EQ(FlxG::sound.music->sound(), Paths::instSound("hum"));
}

TEST_F(ChartSongLoad, AMissingInstrumentalIsLoggedAndPlaysSilenceAsLongAsTheChart) {
    haxe::Log::Capture log;
    load({"no-such-song", 1000, 4800});
    EXPECT_TRUE(log.contains("no instrumental for \"no-such-song\""));
    const auto& music = FlxG::sound.music;
    ASSERT_TRUE(music && music->buffer());
    // The silence takes its length from the chart, 4800 ms, since there is no track to take it
    // from. The tolerance leaves room for rounding to whole frames.
    EXPECT_NEAR(music->length(), 4800, 0.2);
    const auto& samples = music->buffer()->samples();
    EXPECT_TRUE(std::all_of(samples.begin(), samples.end(), [](int16_t s) { return s == 0; }));
    EXPECT_DOUBLE_EQ(music->time(), 1000);
    EXPECT_TRUE(music->looped);

    // It plays like any music: the song position can run over it.
    music->play();
    game->frames(30);
    // 30 frames at 60 a second are 500 ms, counted from the start at 1000.
    EXPECT_NEAR(music->time(), 1500, 1);
}

TEST_F(ChartSongLoad, TheStandInSilenceIsBoundedForAChartOfAnyLength) {
    // A length exactly at the limit is kept, a longer finite one is cut to 1800 s, and infinity or
    // NaN falls back to one second. 2.64e8 ms would be about 73 hours of samples, and 1e300 more
    // than memory could hold.
    const struct {
        double chartMs, silenceMs;
        const char* logged;
    } cases[] = {
        {editors::kMaxSilenceMs, editors::kMaxSilenceMs, nullptr},
        {2.64e8, editors::kMaxSilenceMs, "the silence stops at 1800 s"},  // 0.01 bpm
        {1e300, editors::kMaxSilenceMs, "the silence stops at 1800 s"},
        {std::numeric_limits<double>::infinity(), 1000, "no usable chart length"},
        {std::nan(""), 1000, "no usable chart length"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chartMs);
        haxe::Log::Capture log;
        load({"no-such-song", 0, c.chartMs});
        ASSERT_TRUE(FlxG::sound.music);
        EXPECT_NEAR(FlxG::sound.music->length(), c.silenceMs, 0.2);
        // A null text marks the row for which no message is looked for.
        if (c.logged) {
            EXPECT_TRUE(log.contains(c.logged));
        }
    }
}

TEST_F(ChartSongLoad, AReloadStopsAndDestroysTheOldVoicesAndKeepsAMutedInstrumentalSilent) {
    load({"tone", 0, 5000});
    vocals->play();
    FlxG::sound.music->play();
    game->frames(5);
    // This second reference keeps the old sound alive after the loader replaces vocals, so its
    // state can still be examined.
    const auto old = vocals;
    // Shows that the voices were running; otherwise the check that they stopped would pass for
    // nothing.
    ASSERT_TRUE(old->playing());

    // The last value is a volume of 0, as when the instrumental is muted in the editor.
    load({"tone", 200, 5000, 0});
    EXPECT_NE(vocals, old);
    EXPECT_FALSE(old->playing());
    EXPECT_EQ(old->sound(), nullptr) << "destroyed";
    EXPECT_FALSE(listed(old));
    EXPECT_TRUE(listed(vocals));
    EXPECT_EQ(FlxG::sound.music->volume(), 0);
    EXPECT_FALSE(FlxG::sound.music->playing());
    EXPECT_DOUBLE_EQ(FlxG::sound.music->time(), 200);
}

TEST_F(ChartSongLoad, AtTheEndOfTheInstrumentalBothTracksPlayOnFromTheTop) {
    load({"tone", 0, 5000});
    FlxG::sound.music->play();
    vocals->play();
    // One second of music at 60 frames a second.
    game->frames(66);
    EXPECT_EQ(backToTop, 1);
    // The position is already back at 0 when the callback runs, so a handler can work from it.
    EXPECT_EQ(positionAtTop, 0);
    EXPECT_TRUE(FlxG::sound.music->playing());
    // 66 frames are 1100 ms, so about 100 ms of the second pass have played. A track that had not
    // restarted would be near 1000.
    EXPECT_LT(FlxG::sound.music->time(), 150);
    EXPECT_TRUE(vocals->playing());
    EXPECT_LT(vocals->time(), 150);
    // 20 ms is a little over one frame of 16.7 ms, the most the two tracks may drift apart here.
    EXPECT_NEAR(FlxG::sound.music->time(), vocals->time(), 20);

    // Once the editor that loaded the song is gone, its end handler does nothing.
    FlxG::switchState(std::make_shared<flixel::FlxState>());
    // 70 frames are about 1167 ms, longer than the track, so its end is reached again and a
    // handler still at work would raise the count to 2.
    game->frames(70);
    EXPECT_EQ(backToTop, 1);
    EXPECT_TRUE(FlxG::sound.music->playing()) << "the music loops on";
}

// The song the chart editor opens with no chart: "test" in the songs library.
class TestSong : public testing_support::BuiltAssetsTest {
protected:
    void SetUp() override {
        BuiltAssetsTest::SetUp();
        ASSERT_NE(lime::utils::Assets::loadLibrary("songs"), nullptr);
        game = std::make_unique<HeadlessGame>(flixel::FlxGame::factoryOf<flixel::FlxState>());
        game->frames(1);
    }
    void TearDown() override { game.reset(); }
    std::unique_ptr<HeadlessGame> game;
};

TEST_F(TestSong, HasAStereoInstrumentalAndVoicesOfFourBarsAt150BeatsAMinute) {
    std::shared_ptr<FlxSound> vocals;
    haxe::Log::Capture log;
    // 6400 ms is 16 beats of 400 ms, four bars of four. The end handler can stay empty because no
    // frames are run after the load.
    editors::loadChartSong(vocals, {"test", 0, 6400}, {});
    EXPECT_FALSE(log.contains("no instrumental"));
    for (const auto& sound : {FlxG::sound.music, vocals}) {
        ASSERT_TRUE(sound && sound->buffer());
        const auto& buffer = *sound->buffer();
        EXPECT_EQ(buffer.channels(), 2);
        EXPECT_EQ(buffer.sampleRate(), 44100);
        // Two channels of two bytes each make four bytes a frame.
        EXPECT_EQ(buffer.byteLength(), 4 * buffer.frames());
        EXPECT_NEAR(buffer.lengthMs(), 6400, 1);
        const auto& samples = buffer.samples();
        EXPECT_TRUE(std::any_of(samples.begin(), samples.end(), [](int16_t s) {
            return s > 4000 || s < -4000;
        })) << "not silence";
    }
    // The capital letter is deliberate: both spellings have to lead to the same file and the same
    // cached buffer.
    EXPECT_EQ(FlxG::sound.music->buffer(), Paths::instSound("Test")->buffer());
}

}  // namespace
