/*
 * Measures decoded audio by plain arithmetic on its samples: short-time energy for onsets and
 * quiet stretches, channel energy for the stereo side, and a delayed difference for pitch. Times
 * in milliseconds are turned into frames with a fixed rate of 44100, so buffers at another rate
 * would give wrong times and pitches.
 */
#include "SongAudio.h"

#include <algorithm>
#include <cmath>

namespace song_test {

using lime::media::AudioBuffer;

namespace {

constexpr double kRate = 44100;

// Samples are interleaved, so frame 10, channel 1 of a stereo buffer is at index 21. Dividing by
// 32768 scales 16-bit values to the range from -1 to just under 1.
double sample(const AudioBuffer& a, std::size_t frame, int channel) {
    return a.samples()[frame * std::size_t(a.channels()) + std::size_t(channel)] / 32768.0;
}

double mono(const AudioBuffer& a, std::size_t frame) {
    double sum = 0;
    for (int c = 0; c < a.channels(); ++c)
        sum += sample(a, frame, c);
    return sum / a.channels();
}

}  // namespace

std::shared_ptr<AudioBuffer> decodeBuilt(const std::string& path) {
    return AudioBuffer::fromFile(std::string(BVP_ASSET_ROOT) + "/" + path);
}

std::vector<double> energyOnsets(const AudioBuffer& audio) {
    constexpr std::size_t kHop = 64, kWindow = 256, kLookBack = 4;
    constexpr double kFloor = 1e-5;  // mean square: about -50 dB
    std::vector<double> energy;
    for (std::size_t at = 0; at + kWindow <= audio.frames(); at += kHop) {
        double sum = 0;
        for (std::size_t i = at; i < at + kWindow; ++i)
            sum += mono(audio, i) * mono(audio, i);
        energy.push_back(sum / kWindow);
    }
    std::vector<double> onsets;
    double last = -1e9;
    for (std::size_t k = kLookBack; k < energy.size(); ++k) {
        // Four hops of 64 frames equal one window of 256, so the two windows compared touch but do
        // not overlap. The floor stops tiny rises out of silence from counting.
        const bool rise = energy[k] > kFloor && energy[k] > 8 * energy[k - kLookBack];
        // The window's end is where the attack entered it.
        const double ms = double(k * kHop + kWindow) / kRate * 1000;
        // One attack can satisfy the rise test on several hops; the 40 ms gap keeps the first. The
        // far negative start value lets the first onset through.
        if (rise && ms - last > 40) {
            onsets.push_back(ms);
            last = ms;
        }
    }
    return onsets;
}

// The nearest time is either the first one not below ms or the one before it: for 130 in {100,
// 200} the distances are 70 and 30, giving 30. An empty list gives 1e9.
double nearest(const std::vector<double>& sorted, double ms) {
    auto it = std::lower_bound(sorted.begin(), sorted.end(), ms);
    double best = 1e9;
    if (it != sorted.end())
        best = *it - ms;
    if (it != sorted.begin())
        best = std::min(best, ms - *std::prev(it));
    return best;
}

// Needs a stereo buffer. The result runs from 1 (all left) to -1 (all right); energies of 3 and 1
// give 0.5, and silence or an empty window gives 0.
double balance(const AudioBuffer& audio, double ms, double lengthMs) {
    const std::size_t from = std::size_t(ms / 1000 * kRate);
    const std::size_t to = std::min(audio.frames(), std::size_t((ms + lengthMs) / 1000 * kRate));
    double left = 0, right = 0;
    for (std::size_t i = from; i < to; ++i) {
        left += sample(audio, i, 0) * sample(audio, i, 0);
        right += sample(audio, i, 1) * sample(audio, i, 1);
    }
    return left + right > 0 ? (left - right) / (left + right) : 0;
}

double pitchAt(const AudioBuffer& audio, double ms) {
    constexpr std::size_t kWindow = 1024, kMinLag = 40, kMaxLag = 300;
    const std::size_t from = std::size_t(ms / 1000 * kRate);
    // The longest lag reads kMaxLag frames past the window, so a time too near the end yields 0 in
    // place of a pitch.
    if (from + kWindow + kMaxLag > audio.frames())
        return 0;
    std::vector<double> x(kWindow + kMaxLag);
    for (std::size_t i = 0; i < x.size(); ++i)
        x[i] = mono(audio, from + i);
    // Cumulative-mean-normalised difference; the first lag that dips well below the mean is
    // the period (later dips are its multiples).
    std::vector<double> d(kMaxLag + 1, 1.0);
    double running = 0;
    for (std::size_t lag = 1; lag <= kMaxLag; ++lag) {
        double sum = 0;
        for (std::size_t i = 0; i < kWindow; ++i)
            sum += (x[i] - x[i + lag]) * (x[i] - x[i + lag]);
        running += sum;
        d[lag] = running > 0 ? sum * double(lag) / running : 1.0;
    }
    std::size_t best = kMinLag;
    for (std::size_t lag = kMinLag; lag <= kMaxLag; ++lag) {
        if (d[lag] < 0.2) {
            // Crossing 0.2 happens on the slope, so the lag slides on to the bottom of that dip.
            // If no lag gets below 0.2, the deepest one found is used.
            while (lag < kMaxLag && d[lag + 1] < d[lag])
                ++lag;
            best = lag;
            break;
        }
        if (d[lag] < d[best])
            best = lag;
    }
    // Between samples: the minimum of the parabola through the neighbours.
    double lag = double(best);
    // Both neighbours must exist in d. Values 0.3, 0.1, 0.2 shift the lag by 0.5 * 0.1 / 0.3,
    // about 0.17, towards the lower neighbour.
    if (best > 1 && best < kMaxLag) {
        const double a = d[best - 1], b = d[best], c = d[best + 1];
        const double denominator = a - 2 * b + c;
        if (denominator > 0)
            lag += 0.5 * (a - c) / denominator;
    }
    return 69 + 12 * std::log2(kRate / lag / 440.0);
}

double longestQuietInside(const std::vector<const AudioBuffer*>& tracks) {
    constexpr std::size_t kWindow = 2205;  // 50 ms
    const std::size_t frames = tracks.front()->frames();
    std::vector<bool> quiet;
    for (std::size_t at = 0; at + kWindow <= frames; at += kWindow) {
        double sum = 0;
        for (std::size_t i = at; i < at + kWindow; ++i) {
            double v = 0;
            for (const AudioBuffer* t : tracks)
                v += mono(*t, i);
            sum += v * v;
        }
        quiet.push_back(sum / kWindow < 1e-6);
    }
    // Quiet before the first loud window and after the last is left out. If all windows are quiet,
    // first is the end and last the beginning, so the loop does not run and the result is 0.
    const auto first = std::find(quiet.begin(), quiet.end(), false);
    const auto last = std::find(quiet.rbegin(), quiet.rend(), false).base();
    double longest = 0, run = 0;
    for (auto it = first; it < last; ++it) {
        run = *it ? run + 50 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

}  // namespace song_test
