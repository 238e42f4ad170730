// The video kit on its own: the timed sound stream, and the player over libVLC with the
// generated clip and with files it cannot show.

#include "VideoFixture.h"
#include "support/GameTest.h"

#include <Log.h>
#include <audio/Mixer.h>
#include <audio/TimedStream.h>
#include <backend/HeadlessBackend.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <openfl/display/BitmapData.h>
#include <video/VideoPlayer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using video_test::stepRealTime;

// ---------------------------------------------------------------- the timed stream

// 1024 frames a second, so that times in 1/1024 s are exact.
constexpr int kRate = 1024;
// A power of two, so sums such as 8 + 64 * kFrame = 8.0625 are held exactly in a double and the
// tests can compare samples for equality.
constexpr double kFrame = 1.0 / kRate;

// Interleaved stereo in which each value names its frame: ramp(100, 1) has left samples 1 to 100
// and right samples -1 to -100. Frame n of a buffer is therefore read at [2 * n] and [2 * n + 1].
std::vector<float> ramp(int frames, float from) {
    std::vector<float> s;
    for (int i = 0; i < frames; ++i) {
        s.push_back(from + float(i));
        s.push_back(-(from + float(i)));
    }
    return s;
}

// Pulls the given number of frames, the first of them due at `start` seconds. The buffer begins as
// zeros, so frames the stream leaves alone read as silence.
std::vector<float> mixAt(audio::TimedStream& stream, int frames, double start) {
    std::vector<float> out(2 * std::size_t(frames), 0.0f);
    stream.mixInto(out.data(), frames, start);
    return out;
}

TEST(TimedStream, SoundIsHeardWhenDueAfterSilenceAndFollowsOnAcrossPulls) {
    audio::TimedStream stream(kRate);
    const auto block = ramp(100, 1);
    stream.push(block.data(), 100, 8 + 64 * kFrame);  // due 64 frames into the first pull

    // Frames 64 to 79 of this pull carry the block's first 16 frames, values 1 to 16, which leaves
    // 84 waiting.
    const auto first = mixAt(stream, 80, 8);
    EXPECT_EQ(first[2 * 63], 0.0f) << "nothing before it is due";
    EXPECT_EQ(first[2 * 64], 1.0f);
    EXPECT_EQ(first[2 * 64 + 1], -1.0f);
    EXPECT_EQ(first[2 * 79], 16.0f);
    // The next pull, a little late on the clock, carries on where the last one stopped.
    const auto second = mixAt(stream, 100, 8 + 83 * kFrame);
    // The last pull ended at frame 80 and this one claims to start at 83. Going strictly by the
    // clock would skip three frames and begin with 20; carrying on gives 17, so a small jitter
    // makes no gap. The 84 frames left then fill indices 0 to 83.
    EXPECT_EQ(second[0], 17.0f);
    EXPECT_EQ(second[2 * 83], 100.0f);
    EXPECT_EQ(second[2 * 84], 0.0f) << "run out: silence";
    EXPECT_EQ(stream.queuedFrames(), 0u);
}

TEST(TimedStream, LateSoundIsSkippedAndAClearedStreamIsSilent) {
    audio::TimedStream stream(kRate);
    const auto block = ramp(100, 1);
    stream.push(block.data(), 100, 5);
    // The block was due at 5 and is pulled 64 frames later, so values 1 to 64 are dropped and 65
    // comes first.
    const auto late = mixAt(stream, 10, 5 + 64 * kFrame);  // the first 64 frames are gone
    EXPECT_EQ(late[0], 65.0f);

    stream.push(block.data(), 100, 6);
    stream.clear();
    // Pulled at the very time the second block was due, so anything clear() had left of it would
    // be heard.
    const auto cleared = mixAt(stream, 10, 6);
    EXPECT_TRUE(std::all_of(cleared.begin(), cleared.end(), [](float s) { return s == 0; }));
}

TEST(TimedStream, WaitingSoundIsCappedByDroppingTheOldest) {
    audio::TimedStream stream(kRate);
    const int second = kRate;
    const auto block = ramp(second, 0);
    // Twelve blocks of one second, due back to back from 100 to 111. The check needs a cap of at
    // most 12 s; raising kMaxQueuedSeconds above that calls for more pushes here.
    for (int i = 0; i < 12; ++i)
        stream.push(block.data(), second, 100.0 + i);
    EXPECT_EQ(stream.queuedFrames(), std::size_t(audio::TimedStream::kMaxQueuedSeconds * kRate));
}

TEST(TimedStream, TheMixerPlaysStreamsUnderItsMasterGain) {
    audio::Mixer mixer;
    mixer.configure(kRate, audio::Mixer::Clock::Exact);
    auto stream = std::make_shared<audio::TimedStream>(kRate);
    mixer.addStream(stream);
    std::vector<float> tone(2 * 1000, 0.5f);
    std::vector<float> out(2 * 100);

    for (double gain : {1.0, 0.0}) {
        mixer.setMasterGain(gain);
        // Drops what the previous turn left waiting, so each gain is measured on its own tone.
        stream->clear();
        // Due 5 ms ago, about five frames at this rate, so the tone is already sounding when the
        // pull begins. Its 1000 frames last nearly a second, far longer than the 100 pulled, and
        // out[100] is the left sample of frame 50, in the middle.
        stream->push(tone.data(), 1000, audio::TimedStream::now() - 0.005);
        mixer.pull(out.data(), 100);
        EXPECT_NEAR(out[100], 0.5 * gain, 1e-6) << gain;
    }
    mixer.removeStream(stream);
    stream->push(tone.data(), 1000, audio::TimedStream::now() - 0.005);
    // The loop ended with a gain of 0, which would hide a stream still being mixed; back at 1,
    // silence can only come from the removal.
    mixer.setMasterGain(1);
    mixer.pull(out.data(), 100);
    EXPECT_EQ(out[100], 0.0f) << "a removed stream is not heard";
}

// ---------------------------------------------------------------- the player over libVLC

class VideoPlayerTest : public testing_support::GameTest {
protected:
    VideoPlayerTest() { useGameSize(320, 180); }

    // Plays the file until it ends (at most `limit` seconds); the number of ends reported.
    int playToEnd(video::VideoPlayer& player, const std::string& path, double limit) {
        int ends = 0;
        // Set before playVideo(), because a decoder that cannot start reports the end inside that
        // call.
        player.finishCallback = [&] { ++ends; };
        player.playVideo(path);
        seconds_ = stepRealTime([&](double dt) { player.update(dt); },
                                [&] { return player.finished(); }, limit);
        for (int i = 0; i < 5; ++i)
            player.update(1.0 / 60);  // nothing more is reported once it has ended
        return ends;
    }
    // What the last playToEnd() stepped until the end or its limit, in frames of 1/60 s; the five
    // extra updates are not in it.
    double seconds_ = 0;
};

TEST_F(VideoPlayerTest, TheGeneratedClipPlaysItsFramesIntoTheSpriteAndEndsOnce) {
    video::VideoPlayer player;
    EXPECT_EQ(player.frameWidth, 320);
    EXPECT_EQ(player.frameHeight, 180);
    EXPECT_EQ(player.scrollFactor.x, 0);

    haxe::Log::Capture log;
    EXPECT_EQ(playToEnd(player, video_test::generatedClip(), video_test::kClipSeconds + 5), 1);
    EXPECT_TRUE(player.finished());
    EXPECT_FALSE(player.failed()) << player.failure();
    EXPECT_FALSE(log.contains("could not be played"));
    EXPECT_GT(seconds_, video_test::kClipSeconds - 0.5) << "the clip plays at its own pace";
    EXPECT_LT(seconds_, video_test::kClipSeconds + 3);
    // Half of 24 pictures a second, so 12 for each second of the clip are enough; a slow machine
    // may show fewer than the clip holds.
    EXPECT_GT(player.framesShown(), int(video_test::kClipSeconds * 24 * 0.5));

    // The last picture shown is the clip's (the corridor fading out), opaque.
    const auto& pixels = player.pixels()->pixels();
    EXPECT_TRUE(
        std::all_of(pixels.begin(), pixels.end(), [](uint32_t p) { return p >> 24 == 0xFF; }));
}

TEST_F(VideoPlayerTest, TheClipsSoundComesOutOfTheGamesMixerAndMuteSilencesIt) {
    auto owned = std::make_unique<backend::HeadlessBackend>();
    // Taken before the pointer is moved into setCurrent(); the backend object itself stays where
    // it is, so the reference goes on naming the current backend.
    backend::HeadlessBackend& headless = *owned;
    backend::setCurrent(std::move(owned));
    headless.captureAudio = true;
    flixel::FlxG::sound.start();  // the mixer, pulled by the headless clock
    // The loudest sample mixed since the last call; a sample that is not a number counts as
    // 2, so that sound decoded in the wrong format shows.
    auto peak = [&] {
        float most = 0;
        for (float s : headless.capturedAudio)
            most = std::max(most, std::isfinite(s) ? std::abs(s) : 2.0f);
        headless.capturedAudio.clear();
        return most;
    };
    video::VideoPlayer player;
    player.playVideo(video_test::generatedClip());
    // The condition is never true, so this runs the full time. In each frame the player is updated
    // before the headless clock advances and the mixer is pulled.
    auto play = [&](double seconds) {
        stepRealTime(
            [&](double dt) {
                player.update(dt);
                headless.advance(dt);
            },
            [] { return false; }, seconds);
    };

    play(1.5);
    const float heard = peak();
    EXPECT_GT(heard, 0.05) << "the sound track is heard";
    EXPECT_LT(heard, 0.99) << "as the track was made, not noise clipped at full scale";
    flixel::FlxG::sound.toggleMuted();
    play(0.3);
    // peak() also empties the capture, so this call throws away the 0.3 s around the mute and the
    // next one measures only the 0.5 s after it.
    peak();  // what was mixed before the mute took hold
    play(0.5);
    EXPECT_EQ(peak(), 0.0f) << "muted";
    player.dispose();
    audio::Mixer::instance().stop();
}

TEST_F(VideoPlayerTest, AFileThatCannotBeShownEndsAtOnceWithALogLine) {
    video_test::WorkingFolder work;
    for (const auto& [name, bytes] : video_test::brokenClips()) {
        work.folder().write(name + ".mp4", bytes);
        // A fresh player and log for each file, so neither an end nor a log line from the first
        // can satisfy the checks on the second.
        video::VideoPlayer player;
        haxe::Log::Capture log;
        EXPECT_EQ(playToEnd(player, name + ".mp4", 5), 1) << name;
        EXPECT_TRUE(player.failed()) << name;
        EXPECT_LT(seconds_, 2) << name << ": no hang";
        EXPECT_TRUE(log.contains("could not be played")) << name;
        EXPECT_EQ(player.framesShown(), 0) << name;
    }
}

// The damaged table puts the second picture some 1,365 s away, so waiting for it would look like a
// hang. The limit of 20 s past the clip is well above the 5 s allowed, which lets a player that
// ends too late be told from one that never ends.
TEST_F(VideoPlayerTest, AClipWhosePicturesStopComingEndsSoonAfterItsLengthWithALogLine) {
    video_test::WorkingFolder work;
    const std::string damaged = video_test::damagedClip();
    ASSERT_FALSE(damaged.empty()) << "the clip has a picture track with a time-to-sample table";
    work.folder().write("damaged.mp4", damaged);
    video::VideoPlayer player;
    haxe::Log::Capture log;
    EXPECT_EQ(playToEnd(player, "damaged.mp4", video_test::kClipSeconds + 20), 1);
    EXPECT_TRUE(player.finished());
    EXPECT_LT(seconds_, video_test::kClipSeconds + 5);
    EXPECT_TRUE(log.contains("damaged.mp4")) << "the log says which video was cut short";
}

// A decoder that plays for ever: a picture every update while `pictures` holds, its progress
// standing still or running with the updates, and a length or none.
struct EndlessDecoder : video::VideoDecoder {
    bool pictures = false, progress = false;
    double length = 0;
    // Belongs to the test and must be set before playedSeconds() is called with `progress` on,
    // which reads through it.
    double* clock = nullptr;
    bool start(const std::string&, int, int) override { return true; }
    // Never reports an end or a failure, so a video over this decoder can finish only because the
    // player cuts it.
    State state() const override { return State::Playing; }
    std::string failure() const override { return ""; }
    bool takeFrame(std::vector<uint32_t>&) override { return pictures; }
    int framesDecoded() const override { return 0; }
    double lengthSeconds() const override { return length; }
    double playedSeconds() const override { return progress ? *clock : 0; }
    void stop() override {}
};

TEST_F(VideoPlayerTest, AVideoIsCutOnlyWhenItRunsPastItsLengthOrStopsShowingAnything) {
    struct Case {
        bool pictures, progress;
        double length;
        double cutAfter;  // seconds of updates; 0: never within a minute
    };
    // With progress, the cut comes 1.5 s after the length: 2 gives 3.5 and 10 gives 11.5, pictures
    // or not. With neither pictures nor progress it comes 3 s after the length, an unknown length
    // counting as 0: 2 gives 5 and 0 gives 3. With no length, either pictures or progress alone
    // keeps the video going.
    for (const Case c :
         {Case{false, false, 2, 5}, Case{false, false, 0, 3}, Case{false, true, 2, 3.5},
          Case{true, false, 0, 0}, Case{false, true, 0, 0}, Case{true, true, 10, 11.5}}) {
        double clock = 0;
        video::setDecoderFactory([&] {
            auto decoder = std::make_unique<EndlessDecoder>();
            decoder->pictures = c.pictures;
            decoder->progress = c.progress;
            decoder->length = c.length;
            decoder->clock = &clock;
            return decoder;
        });
        video::VideoPlayer player;
        haxe::Log::Capture log;
        player.playVideo("endless.mp4");
        constexpr double dt = 0.25;
        // Simulated time: at most 240 updates of 0.25 s with no sleeping, so a minute passes at
        // once. The clock moves before the update, so the decoder's progress already includes the
        // step.
        while (!player.finished() && clock < 60) {
            clock += dt;
            player.update(dt);
        }
        const std::string which = std::to_string(c.pictures) + std::to_string(c.progress) + " " +
                                  std::to_string(c.length);
        if (c.cutAfter > 0) {
            EXPECT_TRUE(player.finished()) << which;
            EXPECT_NEAR(clock, c.cutAfter, dt) << which;
            EXPECT_TRUE(log.contains("endless.mp4")) << which;
        } else {
            EXPECT_FALSE(player.finished()) << which;
        }
    }
}

TEST_F(VideoPlayerTest, ADecoderThatCannotStartEndsBeforePlayVideoReturns) {
    video::setDecoderFactory(video::createNullDecoder);
    video::VideoPlayer player;
    int ends = 0;
    player.finishCallback = [&] { ++ends; };
    haxe::Log::Capture log;
    // The file is the good clip, so the failure comes from the decoder alone. No update follows,
    // so the one end counted must have been reported within this call.
    player.playVideo(video_test::generatedClip());
    EXPECT_EQ(ends, 1);
    EXPECT_TRUE(player.failed());
    EXPECT_TRUE(log.contains("cutscenething.mp4 could not be played"));
}

TEST_F(VideoPlayerTest, DisposingStopsTheDecoderThreadsAndTheEndNeverComes) {
    const int before = video_test::threadCount();
    int ends = 0;
    {
        video::VideoPlayer player;
        player.finishCallback = [&] { ++ends; };
        player.playVideo(video_test::generatedClip());
        stepRealTime([&](double dt) { player.update(dt); },
                     [&] { return player.framesShown() > 0; }, 5);
        ASSERT_GT(player.framesShown(), 0);
        EXPECT_GT(video_test::threadCount(), before) << "the decoder runs on threads of its own";
        player.dispose();
        EXPECT_EQ(video_test::threadCount(), before);
        EXPECT_FALSE(player.exists);
        // An update after dispose() must do nothing. The count of ends is read only after the
        // block, so the player's destructor is covered as well.
        player.update(1.0 / 60);
    }
    EXPECT_EQ(ends, 0);
}

}  // namespace
