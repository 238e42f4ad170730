// The pause tracks loop without a seam: each is a whole number of bars long, and the jump from
// its last sample back to its first is no rougher than the beats inside the music.

#include <lime/media/AudioBuffer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using lime::media::AudioBuffer;

// How rough the sound is where frame `from` - 1 is followed by frame `to` (the track read as a
// loop): the energy of the second difference in 0.36 ms around the join, over the energy most
// windows of the 10 ms on either side have. A click is a sharp spike against its neighbours;
// a drum hit raises the spike too, but no more than it does on every beat.
double roughness(const AudioBuffer& audio, std::size_t from, std::size_t to) {
    constexpr std::size_t kSide = 441;
    constexpr int kWindow = 8;
    const std::size_t frames = audio.frames();
    const int channels = audio.channels();
    double worst = 0;
    for (int c = 0; c < channels; ++c) {
        const auto sample = [&](std::size_t frame) {
            return audio.samples()[(frame % frames) * std::size_t(channels) + std::size_t(c)] /
                   32768.0;
        };
        std::vector<double> x;
        for (std::size_t i = 0; i < kSide; ++i)
            x.push_back(sample(from + frames - kSide + i));
        for (std::size_t i = 0; i < kSide; ++i)
            x.push_back(sample(to + i));
        std::vector<double> energy(x.size(), 0);
        for (std::size_t i = 1; i + 1 < x.size(); ++i)
            energy[i] = std::pow(x[i + 1] - 2 * x[i] + x[i - 1], 2);
        const auto window = [&](int centre) {
            double sum = 0;
            for (int i = centre - kWindow; i < centre + kWindow; ++i)
                sum += energy[std::size_t(i)];
            return sum;
        };
        std::vector<double> around;
        for (int centre = kWindow + 1; centre + kWindow + 1 < int(x.size()); centre += 2 * kWindow)
            if (std::abs(centre - int(kSide)) > 4 * kWindow)
                around.push_back(window(centre));
        std::sort(around.begin(), around.end());
        worst = std::max(worst, window(int(kSide)) / (around[around.size() * 9 / 10] + 1e-12));
    }
    return worst;
}

struct Track {
    const char* name;
    double bpm;
    int bars;
};

class PauseMusicLoop : public testing::TestWithParam<Track> {};

TEST_P(PauseMusicLoop, JoinsItsEndToItsStartWithoutAClick) {
    const Track track = GetParam();
    const auto audio = AudioBuffer::fromFile(std::string(BVP_ASSET_ROOT) + "/assets/shared/music/" +
                                             track.name + ".ogg");
    ASSERT_TRUE(audio);
    const std::size_t beats = std::size_t(track.bars) * 4;
    const double beatFrames = 60.0 / track.bpm * 44100;
    ASSERT_EQ(audio->frames(), std::size_t(std::llround(double(beats) * beatFrames)))
        << "a loop of whole bars, so the beat does not stumble at the join";

    double roughestBeat = 0;
    for (std::size_t beat = 1; beat < beats; ++beat) {
        const auto at = std::size_t(std::llround(double(beat) * beatFrames));
        roughestBeat = std::max(roughestBeat, roughness(*audio, at, at));
    }
    EXPECT_LE(roughness(*audio, audio->frames(), 0), roughestBeat);
}

INSTANTIATE_TEST_SUITE_P(Tracks, PauseMusicLoop,
                         testing::Values(Track{"coffee-break", 100, 4}, Track{"brunch", 90, 4}),
                         [](const auto& info) {
                             std::string name = info.param.name;
                             std::replace(name.begin(), name.end(), '-', '_');
                             return name;
                         });

}  // namespace
