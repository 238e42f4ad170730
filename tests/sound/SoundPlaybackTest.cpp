// FlxSound and FlxG::sound on the headless clock: times, fades, loops, one-shots, ends.

#include "SoundFixture.h"

#include <Log.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <lime/media/AudioBuffer.h>
#include <openfl/media/Sound.h>

#include <cmath>

namespace {

using flixel::FlxG;
using flixel::sound::FlxSound;

class MusicTime : public SoundGameTest, public ::testing::WithParamInterface<double> {};

// The music's time is the mixed sample count: after N frames of 1/60 s it has run N x 1000/60
// ms times the pitch, to within one output sample.
TEST_P(MusicTime, FollowsTheFramesToOneSample) {
    const double pitch = GetParam();
    FlxG::sound.playMusic(kMenuMusicId, 1, true);
    ASSERT_NE(FlxG::sound.music, nullptr);
    FlxG::sound.music->setPitch(pitch);
    EXPECT_DOUBLE_EQ(FlxG::sound.music->time(), 0);
    int ran = 0;
    for (int n : {1, 7, 60, 500}) {
        frames(n - ran);
        ran = n;
        EXPECT_NEAR(FlxG::sound.music->time(), n * kFrameMs * pitch, kOneSampleMs * pitch)
            << n << " frames";
    }
    EXPECT_TRUE(FlxG::sound.music->playing());
}

INSTANTIATE_TEST_SUITE_P(Pitches, MusicTime, ::testing::Values(1.0, 1.5));

TEST_F(SoundGameTest, SeekPauseAndResumeKeepTheTime) {
    FlxG::sound.playMusic(kMenuMusicId);
    auto& music = *FlxG::sound.music;
    frames(30);
    music.setTime(5000);
    EXPECT_DOUBLE_EQ(music.time(), 5000);  // answered before the mixer has it
    frames(6);
    EXPECT_NEAR(music.time(), 5100, kOneSampleMs);
    music.pause();
    const double held = music.time();
    frames(20);
    EXPECT_DOUBLE_EQ(music.time(), held);
    EXPECT_FALSE(music.playing());
    music.resume();
    frames(3);
    EXPECT_NEAR(music.time(), held + 50, kOneSampleMs);
    music.stop();
    EXPECT_DOUBLE_EQ(music.time(), 0);
    frames(3);
    EXPECT_DOUBLE_EQ(music.time(), 0);
}

// A fade runs per frame and is exactly at its target when its duration has passed.
TEST_F(SoundGameTest, FadesReachTheirTargetOnTime) {
    FlxG::sound.playMusic(kMenuMusicId, 1);
    auto& music = *FlxG::sound.music;
    int faded = 0;
    music.fadeIn(0.5, 0, 0.8, [&] { ++faded; });
    EXPECT_DOUBLE_EQ(music.volume(), 0);
    frames(15);
    EXPECT_NEAR(music.volume(), 0.4, 1e-9);
    frames(14);
    EXPECT_LT(music.volume(), 0.8);
    EXPECT_EQ(faded, 0);
    frames(1);
    EXPECT_DOUBLE_EQ(music.volume(), 0.8);
    EXPECT_EQ(faded, 1);
    frames(10);
    EXPECT_EQ(faded, 1);

    bool out = false;
    music.fadeOut(0.25, 0.2, [&] { out = true; });
    frames(15);
    EXPECT_DOUBLE_EQ(music.volume(), 0.2);
    EXPECT_TRUE(out);
    EXPECT_TRUE(music.playing());  // a fade-out changes only the volume
}

TEST_F(SoundGameTest, ALoopingSoundWrapsAndCallsBackEachTime) {
    int wraps = 0;
    auto sound = FlxG::sound.play(kOpenId, 1, true, [&] { ++wraps; });
    frames(120);  // 2 s over a 0.6 s sound
    EXPECT_EQ(wraps, 3);
    EXPECT_TRUE(sound->playing());
    EXPECT_NEAR(sound->time(), 2000 - 3 * 600, kOneSampleMs);
    EXPECT_EQ(FlxG::sound.list.length(), 1);

    // From loopTime on after the first pass.
    sound->loopTime = 500;
    frames(27);  // 2.45 s: wrapped at 2.4 s back to 500 ms
    EXPECT_EQ(wraps, 4);
    EXPECT_NEAR(sound->time(), 500 + 50, kOneSampleMs);
}

// One-shots run their callback in the frame their length is reached, then free themselves:
// nothing is left in the list, in the mixer or in memory.
TEST_F(SoundGameTest, OneShotsEndInTheirFrameAndFreeThemselves) {
    const int channels = audio::Mixer::instance().channelCount();
    int ended = 0;
    std::weak_ptr<FlxSound> first;
    for (int i = 0; i < 3; ++i) {
        auto s = FlxG::sound.play(kCloseId, 0.5, false, [&] { ++ended; });
        if (i == 0)
            first = s;
    }
    EXPECT_EQ(FlxG::sound.list.length(), 3);
    EXPECT_EQ(FlxSound::liveCount(), baselineSounds_ + 3);
    EXPECT_EQ(audio::Mixer::instance().channelCount(), channels + 3);

    frames(41);  // 0.7 s is 42 frames
    EXPECT_EQ(ended, 0);
    EXPECT_NEAR(first.lock()->time(), 41 * kFrameMs, kOneSampleMs);
    frames(2);
    EXPECT_EQ(ended, 3);
    frames(2);
    EXPECT_EQ(FlxG::sound.list.length(), 0);
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(FlxSound::liveCount(), baselineSounds_);
    EXPECT_EQ(audio::Mixer::instance().channelCount(), channels);
}

TEST_F(SoundGameTest, AnEndedSoundCanBeStartedAgainFromItsCallback) {
    int ends = 0;
    auto sound = FlxG::sound.load(kOpenId);
    sound->onComplete = [&] {
        if (++ends == 1)
            sound->play(true, 300);
    };
    sound->play();
    frames(37);  // ends at 0.6 s (36 frames), restarts at 300 ms
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(sound->playing());
    frames(20);  // 300 ms more: the second end
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(sound->playing());
    EXPECT_DOUBLE_EQ(sound->time(), 0);
    EXPECT_TRUE(sound->exists);  // not a one-shot: still loaded, ready to play again
}

TEST_F(SoundGameTest, SetTimePastTheEndEndsTheSound) {
    bool done = false;
    auto sound = FlxG::sound.load(kOpenId, 1, false, false, true, [&] { done = true; });
    sound->setTime(10000);
    frames(2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(sound->playing());
}

// A state switch drops the sounds that do not persist; the music plays on.
TEST_F(SoundGameTest, AStateSwitchKeepsOnlyPersistentSounds) {
    FlxG::sound.playMusic(kMenuMusicId);
    auto kept = FlxG::sound.load(kOpenId, 1, true, false, true);
    kept->persist = true;
    auto dropped = FlxG::sound.load(kOpenId, 1, true, false, true);
    frames(10);
    FlxG::switchState(std::make_shared<flixel::FlxState>());
    frames(2);
    EXPECT_FALSE(dropped->exists);
    EXPECT_FALSE(dropped->playing());
    EXPECT_TRUE(kept->playing());
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_TRUE(FlxG::sound.music->playing());
    EXPECT_EQ(FlxG::sound.list.length(), 1);
}

TEST_F(SoundGameTest, AMissingSoundIsASilentNoOpWithALogLine) {
    haxe::Log::Capture log;
    auto sound = FlxG::sound.play("assets/sounds/noSuchSound.ogg");
    ASSERT_NE(sound, nullptr);
    EXPECT_FALSE(sound->playing());
    EXPECT_EQ(FlxG::sound.list.length(), 0);
    EXPECT_TRUE(log.contains("noSuchSound.ogg"));

    log.clear();
    FlxG::sound.playMusic("assets/music/noSuchMusic.ogg");
    ASSERT_NE(FlxG::sound.music, nullptr);
    EXPECT_FALSE(FlxG::sound.music->playing());
    frames(5);
    EXPECT_DOUBLE_EQ(FlxG::sound.music->time(), 0);
    EXPECT_DOUBLE_EQ(FlxG::sound.music->length(), 0);
    EXPECT_TRUE(log.contains("noSuchMusic.ogg"));

    // A name that leaves the asset folders is refused the same way.
    log.clear();
    FlxSound escape;
    escape.loadEmbedded("assets/../../etc/passwd").play();
    EXPECT_FALSE(escape.playing());
    EXPECT_FALSE(log.lines().empty());
}

// The chart editor's waveform reads the loaded sound's decoded samples.
TEST_F(SoundGameTest, ALoadedSoundShowsItsDecodedBuffer) {
    FlxG::sound.playMusic(kMenuMusicId);
    auto buffer = FlxG::sound.music->buffer();
    ASSERT_NE(buffer, nullptr);
    EXPECT_EQ(buffer->channels(), 2);
    EXPECT_EQ(buffer->sampleRate(), 44100);
    EXPECT_EQ(buffer->bitsPerSample(), 16);
    EXPECT_EQ(buffer->frames(), kMenuMusicFrames);
    EXPECT_NEAR(FlxG::sound.music->length(), kMenuMusicFrames * 1000.0 / 44100, 1e-6);
    // One decoded copy, shared with the asset cache.
    EXPECT_EQ(openfl::utils::Assets::getSound(kMenuMusicId)->buffer(), buffer);
}

double rms(const std::vector<float>& samples, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += double(samples[i]) * samples[i];
    return to > from ? std::sqrt(sum / double(to - from)) : 0;
}

// What reaches the output: a sound's volume and the global volume scale it; mute silences it.
TEST_F(SoundGameTest, VolumesAndMuteShapeTheMixedOutput) {
    backend().captureAudio = true;
    FlxG::sound.playMusic(kMenuMusicId, 1);
    frames(60);
    const std::size_t a = backend().capturedAudio.size();
    const double full = rms(backend().capturedAudio, 0, a);
    EXPECT_GT(full, 0.02);

    // Same stretch of music again at half volume.
    FlxG::sound.music->setTime(0);
    FlxG::sound.music->setVolume(0.5);
    frames(60);
    const std::size_t b = backend().capturedAudio.size();
    EXPECT_NEAR(rms(backend().capturedAudio, a, b) / full, 0.5, 0.02);

    FlxG::sound.volume = 0.5;  // global: 0.5 x 0.5, taken in the next frame
    frames(1);
    FlxG::sound.music->setTime(0);
    const std::size_t b2 = backend().capturedAudio.size();
    frames(60);
    const std::size_t c = backend().capturedAudio.size();
    EXPECT_NEAR(rms(backend().capturedAudio, b2, c) / full, 0.25, 0.02);

    FlxG::sound.muted = true;
    frames(2);  // the first pull glides down
    const std::size_t d = backend().capturedAudio.size();
    frames(30);
    EXPECT_EQ(rms(backend().capturedAudio, d, backend().capturedAudio.size()), 0.0);
    EXPECT_TRUE(FlxG::sound.music->playing());  // muted, not stopped
}

TEST_F(SoundGameTest, PanMovesTheSoundBetweenTheSides) {
    backend().captureAudio = true;
    auto sound = FlxG::sound.load(kMenuMusicId, 1, true, false, true);
    sound->setPan(-1);
    frames(30);
    const auto& out = backend().capturedAudio;
    double left = 0, right = 0;
    for (std::size_t i = 2 * 2048; i + 1 < out.size(); i += 2) {
        left += std::abs(out[i]);
        right += std::abs(out[i + 1]);
    }
    EXPECT_GT(left, 0);
    EXPECT_EQ(right, 0);
}

}  // namespace
