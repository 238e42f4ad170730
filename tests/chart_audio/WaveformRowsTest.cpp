// The chart editor's waveform rows, from PCM made here: the decoded buffer's byte layout, the
// peaks of a DC level, a ramp and a sine, row counts and spans, silence past the audio, the two
// tracks added together, and what a missing buffer or a too-short section gives.

#include "editors/ChartWaveform.h"

#include <lime/media/AudioBuffer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

using editors::waveformData;
using editors::WaveformRows;
using lime::media::AudioBuffer;

namespace {

constexpr int kRate = 44100;

// `frames` frames of `channels` channels, sample = f(frame, channel).
template <class F>
AudioBuffer pcm(int channels, int frames, F f, int rate = kRate) {
    std::vector<int16_t> samples;
    for (int i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c)
            samples.push_back(int16_t(f(i, c)));
    return AudioBuffer(channels, rate, std::move(samples));
}

double peak(int sample) {
    return sample / 65535.0;
}

TEST(WaveformBuffer, BytesAreLittleEndianFramesChannelAfterChannel) {
    struct Case {
        int channels;
        std::vector<int16_t> samples;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {1, {0x1234, -2, 0x7FFF}, {0x34, 0x12, 0xFE, 0xFF, 0xFF, 0x7F}},
        // Two frames: (left 1, right -32768), (left 0x0102, right 3).
        {2, {1, -32768, 0x0102, 3}, {0x01, 0x00, 0x00, 0x80, 0x02, 0x01, 0x03, 0x00}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.channels);
        const AudioBuffer buffer(c.channels, kRate, c.samples);
        EXPECT_EQ(buffer.channels(), c.channels);
        EXPECT_EQ(buffer.sampleRate(), kRate);
        ASSERT_EQ(buffer.byteLength(), c.bytes.size());
        EXPECT_EQ(std::vector<uint8_t>(buffer.bytes(), buffer.bytes() + buffer.byteLength()),
                  c.bytes);
    }
}

TEST(WaveformRowsOf, ADcLevelGivesItsPeakOnEverySideOfItsSign) {
    // Left +16384, right -8192: one second, 100 rows of 441 frames.
    const auto stereo = pcm(2, kRate, [](int, int c) { return c == 0 ? 16384 : -8192; });
    const WaveformRows rows = waveformData(&stereo, 0, 1000, 1, WaveformRows{}, 100);
    for (const auto& side : rows)
        for (const auto& list : side)
            ASSERT_EQ(list.size(), 101u) << "rows are made until one more than asked exists";
    for (std::size_t i = 0; i < 101; ++i) {
        EXPECT_EQ(rows[0][0][i], 0);
        EXPECT_DOUBLE_EQ(rows[0][1][i], peak(16384));
        EXPECT_DOUBLE_EQ(rows[1][0][i], peak(8192)) << "negative peaks are magnitudes";
        EXPECT_EQ(rows[1][1][i], 0);
    }

    // Mono: the left channel stands in for the right; the factor scales every value.
    const auto mono = pcm(1, kRate, [](int, int) { return -16384; });
    const WaveformRows twice = waveformData(&mono, 0, 1000, 2, WaveformRows{}, 100);
    EXPECT_DOUBLE_EQ(twice[0][0][50], 2 * peak(16384));
    EXPECT_DOUBLE_EQ(twice[1][0][50], 2 * peak(16384));
    EXPECT_EQ(twice[0][1][50], 0);
    EXPECT_EQ(twice[1][1][50], 0);
}

TEST(WaveformRowsOf, ARampShowsWhichFramesEachRowCovers) {
    // Sample = frame number: a row's peak is the last frame it covers. 1000 frames a second
    // at a 1 kHz rate, 10 rows over one second: a span of 100 frames.
    const auto ramp = pcm(
        1, 2000, [](int i, int) { return i; }, 1000);
    const WaveformRows rows = waveformData(&ramp, 0, 1000, 1, WaveformRows{}, 10);
    ASSERT_EQ(rows[0][1].size(), 11u);
    EXPECT_EQ(rows[0][1][0], 0) << "the first row is the start frame alone";
    for (std::size_t k = 1; k < 11; ++k)
        EXPECT_DOUBLE_EQ(rows[0][1][k], peak(int(k) * 100)) << k;

    // From 250 ms: the first row runs from frame 250 to the next multiple of the span.
    const WaveformRows later = waveformData(&ramp, 250, 1250, 1, WaveformRows{}, 10);
    EXPECT_DOUBLE_EQ(later[0][1][0], peak(300));
    EXPECT_DOUBLE_EQ(later[0][1][1], peak(400));
}

TEST(WaveformRowsOf, ASineReachesItsAmplitudeBothWaysInEveryRow) {
    // A 4-beat section at 150 beats a minute (1600 ms) on a 640-pixel grid: 110 frames a row,
    // a sine of 110 frames a period, the right channel at half the left's amplitude.
    const auto sine = pcm(2, 2 * kRate, [](int i, int c) {
        return std::lround((c == 0 ? 20000 : 10000) * std::sin(2 * std::numbers::pi * i / 110));
    });
    // Whole frames miss the crest by at most 0.05 %.
    constexpr double kCrest = 3e-4;
    const WaveformRows rows = waveformData(&sine, 0, 1600, 1, WaveformRows{}, 640);
    ASSERT_EQ(rows[0][0].size(), 641u);
    for (std::size_t i = 1; i < 641; ++i) {
        EXPECT_NEAR(rows[0][0][i], peak(20000), kCrest) << i;
        EXPECT_NEAR(rows[0][1][i], peak(20000), kCrest) << i;
        EXPECT_NEAR(rows[1][0][i], peak(10000), kCrest) << i;
        EXPECT_NEAR(rows[1][1][i], peak(10000), kCrest) << i;
    }
}

TEST(WaveformRowsOf, PastTheEndOfTheAudioRowsAreSilent) {
    // Half a second of audio under a 1.6 s section.
    const auto shortTrack = pcm(2, kRate / 2, [](int, int) { return 12000; });
    const WaveformRows rows = waveformData(&shortTrack, 0, 1600, 1, WaveformRows{}, 640);
    ASSERT_EQ(rows[0][1].size(), 641u);
    EXPECT_DOUBLE_EQ(rows[0][1][100], peak(12000));
    EXPECT_EQ(rows[0][1][300], 0);
    EXPECT_EQ(rows[1][1][640], 0);
}

TEST(WaveformRowsOf, GivenRowsAreAddedIntoAndTheStartingZeroTakesTheFirstRow) {
    const auto inst = pcm(1, kRate, [](int, int) { return 13107; });   // 0.2
    const auto voices = pcm(1, kRate, [](int, int) { return 6554; });  // 0.1
    WaveformRows rows = waveformData(&inst, 0, 1000, 1, WaveformRows{}, 100);
    rows = waveformData(&voices, 0, 1000, 1, rows, 100);
    ASSERT_EQ(rows[0][1].size(), 101u);
    EXPECT_NEAR(rows[0][1][40], 0.3, 1e-4);

    // Without rows: the initial lists, whose one 0 the first row is added to.
    const WaveformRows fresh = waveformData(&inst, 0, 1000, 1, std::nullopt, 100);
    EXPECT_EQ(fresh[0][1].size(), 101u);
    EXPECT_DOUBLE_EQ(fresh[0][1][0], peak(13107));
}

TEST(WaveformRowsOf, NoBufferOrATooShortSectionMakesNoRows) {
    const WaveformRows initial = editors::initialWaveformRows();
    WaveformRows given;
    given[0][1] = {0.5};
    EXPECT_EQ(waveformData(nullptr, 0, 1000, 1, given, 100), initial);
    const AudioBuffer empty(2, kRate, {});
    EXPECT_EQ(waveformData(&empty, 0, 1000, 1, given, 100), initial);

    // 10 ms over 1280 rows: under one frame a row.
    const auto track = pcm(1, kRate, [](int, int) { return 30000; });
    EXPECT_EQ(waveformData(&track, 0, 10, 1, given), given);
}

}  // namespace
