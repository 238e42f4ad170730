// The mixer pulled by hand: gains, pan, pitch and interpolation, loops, ends, seeks, alignment
// of one channel on another, the hand-off of released channels, and the interpolated clock
// under a real pulling thread.

#include <audio/Mixer.h>
#include <lime/media/AudioBuffer.h>
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

namespace {

using audio::Mixer;
using Kind = Mixer::Event::Kind;

// A mono buffer whose every sample is `value`.
std::shared_ptr<lime::media::AudioBuffer> constant(int16_t value, std::size_t frames,
                                                   int rate = 44100) {
    return std::make_shared<lime::media::AudioBuffer>(1, rate, std::vector<int16_t>(frames, value));
}

// A mono buffer whose sample i is i (so the output tells the position read).
std::shared_ptr<lime::media::AudioBuffer> ramp(std::size_t frames, int rate = 44100) {
    std::vector<int16_t> s(frames);
    for (std::size_t i = 0; i < frames; ++i)
        s[i] = int16_t(i);
    return std::make_shared<lime::media::AudioBuffer>(1, rate, std::move(s));
}

struct Pulled {
    std::vector<float> out;
    float left(std::size_t frame) const { return out[2 * frame]; }
    float right(std::size_t frame) const { return out[2 * frame + 1]; }
};

Pulled pull(Mixer& mixer, int frames) {
    Pulled p;
    p.out.assign(std::size_t(frames) * 2, 99.0f);  // pull overwrites
    mixer.pull(p.out.data(), frames);
    return p;
}

class MixerTest : public testing_support::GameTest {
protected:
    void SetUp() override { mixer.configure(44100, Mixer::Clock::Exact); }
    Mixer mixer;
};

TEST_F(MixerTest, VolumePanAndMasterGainScaleEachSide) {
    struct Case {
        double volume, pan, master;
        float left, right;
    };
    for (const Case& c : {Case{1, 0, 1, 0.5f, 0.5f}, Case{0.5, 0, 1, 0.25f, 0.25f},
                          Case{1, 1, 1, 0.0f, 0.5f}, Case{1, -0.5, 1, 0.5f, 0.25f},
                          Case{1, 0, 0.5, 0.25f, 0.25f}, Case{0, 0, 1, 0.0f, 0.0f}}) {
        mixer.setMasterGain(c.master);
        pull(mixer, 8);  // let the master gain settle
        const Mixer::Id id = mixer.create(constant(16384, 4096));
        mixer.setGain(id, c.volume, c.pan);
        mixer.play(id, 0);
        const Pulled p = pull(mixer, 64);
        EXPECT_FLOAT_EQ(p.left(0), c.left) << c.volume << " " << c.pan << " " << c.master;
        EXPECT_FLOAT_EQ(p.right(63), c.right) << c.volume << " " << c.pan << " " << c.master;
        mixer.release(id);
    }
}

TEST_F(MixerTest, SilenceWhenNothingPlays) {
    const Mixer::Id id = mixer.create(constant(16384, 100));
    const Pulled p = pull(mixer, 32);  // created, never played
    for (float v : p.out)
        EXPECT_EQ(v, 0.0f);
    EXPECT_DOUBLE_EQ(mixer.position(id), 0);
}

// Pitch is the rate through the source, read between samples by linear interpolation; a source
// at another sample rate is stepped at its own rate.
TEST_F(MixerTest, PitchAndSourceRateSetTheStepAndSamplesAreInterpolated) {
    struct Case {
        double pitch;
        int rate;
        double step;
    };
    for (const Case& c : {Case{1, 44100, 1}, Case{0.5, 44100, 0.5}, Case{1.5, 44100, 1.5},
                          Case{1, 22050, 0.5}, Case{2, 22050, 1}}) {
        const Mixer::Id id = mixer.create(ramp(20000, c.rate));
        mixer.setPitch(id, c.pitch);
        mixer.play(id, 100);
        const Pulled p = pull(mixer, 1000);
        for (std::size_t k : {0, 1, 7, 999})
            EXPECT_NEAR(p.left(k) * 32768.0, 100 + k * c.step, 1e-3)
                << "pitch " << c.pitch << " rate " << c.rate << " frame " << k;
        EXPECT_DOUBLE_EQ(mixer.position(id), 100 + 1000 * c.step);
        mixer.release(id);
    }
}

TEST_F(MixerTest, ALoopWrapsToItsStartAndReportsEachWrap) {
    const Mixer::Id id = mixer.create(ramp(1000));
    mixer.setLoop(id, true, 200);
    mixer.play(id, 0);
    const Pulled p = pull(mixer, 2500);  // 1000, then 800 and 800 from frame 200: wraps twice
    EXPECT_DOUBLE_EQ(mixer.position(id), 900);
    EXPECT_NEAR(p.left(1000) * 32768.0, 200, 1e-3);
    auto events = mixer.takeEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::Looped);
    EXPECT_EQ(events[0].id, id);
    EXPECT_TRUE(mixer.takeEvents().empty());
    EXPECT_TRUE(mixer.playing(id));
}

TEST_F(MixerTest, AnEndIsReportedOnceAndFollowedBySilence) {
    const Mixer::Id id = mixer.create(constant(8192, 1000));
    mixer.play(id, 0);
    const Pulled p = pull(mixer, 1500);
    EXPECT_FLOAT_EQ(p.left(999), 0.25f);
    EXPECT_EQ(p.left(1000), 0.0f);
    EXPECT_DOUBLE_EQ(mixer.position(id), 1000);
    EXPECT_FALSE(mixer.playing(id));
    auto events = mixer.takeEvents();
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].kind, Kind::Ended);
    pull(mixer, 100);
    EXPECT_TRUE(mixer.takeEvents().empty());

    // Played again: a new end, a new event.
    mixer.play(id, 900);
    pull(mixer, 200);
    EXPECT_EQ(mixer.takeEvents().size(), 1u);
}

// An end that the main thread has not taken yet is dropped when the channel is moved again:
// the old end must not stop the new playback.
TEST_F(MixerTest, AMoveBeforeTheEndIsTakenForgetsThatEnd) {
    const Mixer::Id id = mixer.create(constant(8192, 100));
    mixer.play(id, 0);
    pull(mixer, 200);
    mixer.play(id, 0);
    EXPECT_TRUE(mixer.takeEvents().empty());
    pull(mixer, 50);
    EXPECT_TRUE(mixer.takeEvents().empty());
    EXPECT_TRUE(mixer.playing(id));
}

TEST_F(MixerTest, PauseResumeAndSeekMoveThePosition) {
    const Mixer::Id id = mixer.create(ramp(20000));
    mixer.play(id, 0);
    pull(mixer, 300);
    mixer.pause(id);
    EXPECT_DOUBLE_EQ(mixer.position(id), 300);
    const Pulled quiet = pull(mixer, 300);
    EXPECT_EQ(quiet.left(299), 0.0f);
    EXPECT_DOUBLE_EQ(mixer.position(id), 300);
    mixer.resume(id);
    pull(mixer, 100);
    EXPECT_DOUBLE_EQ(mixer.position(id), 400);
    mixer.seek(id, 50);
    EXPECT_DOUBLE_EQ(mixer.position(id), 50);  // before the mixer has taken it
    pull(mixer, 100);
    EXPECT_DOUBLE_EQ(mixer.position(id), 150);
    // A pitch change keeps the position reached.
    mixer.setPitch(id, 2);
    pull(mixer, 100);
    EXPECT_DOUBLE_EQ(mixer.position(id), 350);
    mixer.stop(id);
    pull(mixer, 100);
    EXPECT_DOUBLE_EQ(mixer.position(id), 0);
    EXPECT_FALSE(mixer.playing(id));
}

TEST_F(MixerTest, AnAlignedChannelTakesItsLeadersTimeInTheMixAndKeepsItsState) {
    struct Case {
        int followerRate;
        bool followerPaused;
    };
    for (const Case c : {Case{44100, false}, Case{22050, false}, Case{44100, true}}) {
        const Mixer::Id leader = mixer.create(ramp(20000));
        const Mixer::Id follower = mixer.create(ramp(20000, c.followerRate));
        mixer.play(leader, 1000);
        mixer.play(follower, 7);
        if (c.followerPaused)
            mixer.pause(follower);
        pull(mixer, 64);
        const double ratio = c.followerRate / 44100.0;
        mixer.align(follower, leader);
        EXPECT_DOUBLE_EQ(mixer.position(follower), 1064 * ratio) << "the leader's time, asked";
        mixer.seek(leader, 5000);  // a move of the leader before the mix takes both
        pull(mixer, 64);
        EXPECT_DOUBLE_EQ(mixer.position(follower), (c.followerPaused ? 5000 : 5064) * ratio)
            << c.followerRate;
        EXPECT_EQ(mixer.playing(follower), !c.followerPaused);
        mixer.release(leader);
        mixer.release(follower);
    }
}

TEST_F(MixerTest, ReleasedChannelsAreFreedAndTheirIdsGoStale) {
    const int before = mixer.channelCount();
    std::vector<Mixer::Id> ids;
    for (int i = 0; i < 5; ++i)
        ids.push_back(mixer.create(constant(1000, 500)));
    EXPECT_EQ(mixer.channelCount(), before + 5);
    for (Mixer::Id id : ids)
        mixer.release(id);
    pull(mixer, 10);
    mixer.takeEvents();
    EXPECT_EQ(mixer.channelCount(), before);
    // A stale id does nothing, even once its slot is taken again.
    const Mixer::Id fresh = mixer.create(constant(1000, 500));
    EXPECT_NE(fresh, ids[0]);
    mixer.play(ids[0], 0);
    EXPECT_FALSE(mixer.playing(fresh));
    EXPECT_FALSE(mixer.exists(ids[0]));
    EXPECT_EQ(mixer.create(nullptr), 0u);
}

TEST_F(MixerTest, EveryChannelTakenRefusesTheNextWithoutHarm) {
    std::vector<Mixer::Id> ids;
    for (int i = 0; i < Mixer::kMaxChannels; ++i)
        ids.push_back(mixer.create(constant(1000, 64)));
    EXPECT_EQ(mixer.create(constant(1000, 64)), 0u);
    mixer.play(0, 0);  // the "no channel" id is ignored
    mixer.releaseAll();
    EXPECT_EQ(mixer.channelCount(), 0);
}

// With the steady clock, a position read at any moment never runs backwards while a thread
// pulls blocks with uneven gaps, and never passes what has been mixed.
TEST(MixerClock, InterpolatedPositionsNeverRunBackwards) {
    Mixer mixer;
    mixer.configure(44100, Mixer::Clock::Interpolated);
    const Mixer::Id music = mixer.create(constant(100, 44100 * 4));
    mixer.play(music, 0);

    std::atomic<bool> stop{false};
    std::thread device([&] {
        std::vector<float> block(2 * 512);
        int n = 0;
        while (!stop) {
            mixer.pull(block.data(), 512);
            // 11.6 ms a block on average, unevenly.
            std::this_thread::sleep_for(std::chrono::microseconds(n++ % 3 == 0 ? 4000 : 15000));
        }
    });
    double last = 0, lastClock = 0;
    int backwards = 0, ahead = 0;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(400);
    while (std::chrono::steady_clock::now() < end) {
        const double pos = mixer.position(music);
        const double clock = mixer.clockFrames();
        backwards += pos < last || clock < lastClock;
        ahead += pos > double(mixer.framesMixed());
        last = pos;
        lastClock = clock;
        std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
    stop = true;
    device.join();
    EXPECT_EQ(backwards, 0);
    EXPECT_EQ(ahead, 0);
    EXPECT_GT(last, 0);
}

}  // namespace
