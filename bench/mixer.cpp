// The mixer's cost and its clock.
//
// BM_MixOneSecond: the cost of mixing one second of audio (44,100 stereo frames in blocks of
// 1,024, as the device asks) with 2 streams (a stereo song and its voices, one at a playback
// rate of 1.25) and 16 sound effects playing at once at assorted pitches and pans. The time per
// iteration is the cost per second of audio.
//
// BM_MusicTimeError: FlxG::sound.music->time read once a frame (60 frames a second, 3 s) while
// SDL pulls the mixer in real time, on the steady-clock thread that stands in for a missing
// sound card (driver "none") and on SDL's dummy device. The reference is the mixer's sample
// position as it really ran: each pull is stamped with the frames mixed before it, and between
// two pulls the position is taken to have run evenly (hindsight the game does not have). Less
// the constant output latency (the median difference), the counters give the worst and the
// mean distance of the readings from it in milliseconds, and how many readings ran backwards.

#include <audio/Mixer.h>
#include <backend/SdlAudio.h>
#include <flixel/FlxG.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <lime/media/AudioBuffer.h>
#include <openfl/media/Sound.h>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

std::shared_ptr<lime::media::AudioBuffer> load(const std::string& id) {
    auto b = lime::media::AudioBuffer::fromFile(std::string(BVP_ASSET_ROOT) + "/" + id);
    if (!b) {
        // Without the built assets: a tone of the same shape.
        std::vector<int16_t> s(44100 * 2 * 10);
        for (std::size_t i = 0; i < s.size(); ++i)
            s[i] = int16_t(8000 * std::sin(double(i / 2) * 0.05));
        b = std::make_shared<lime::media::AudioBuffer>(2, 44100, std::move(s));
    }
    return b;
}

void BM_MixOneSecond(benchmark::State& state) {
    audio::Mixer mixer;
    mixer.configure(44100, audio::Mixer::Clock::Interpolated);
    auto song = load("assets/music/menumusic.ogg");
    auto voices = load("assets/shared/music/brunch.ogg");
    auto open = load("assets/sounds/transOpen.ogg");
    auto close = load("assets/sounds/transClose.ogg");
    const audio::Mixer::Id a = mixer.create(song), b = mixer.create(voices);
    mixer.setLoop(a, true);
    mixer.setLoop(b, true);
    mixer.setPitch(b, 1.25);
    mixer.play(a, 0);
    mixer.play(b, 0);
    for (int i = 0; i < 16; ++i) {
        const audio::Mixer::Id id = mixer.create(i % 2 ? open : close);
        mixer.setLoop(id, true);
        mixer.setPitch(id, 0.75 + 0.05 * i);
        mixer.setGain(id, 0.5, -1 + i / 7.5);
        mixer.play(id, 0);
    }
    std::vector<float> block(2 * 1024);
    for (auto _ : state) {
        for (int done = 0; done < 44100; done += 1024) {
            mixer.pull(block.data(), std::min(1024, 44100 - done));
            benchmark::DoNotOptimize(block.data());
        }
    }
    state.counters["audio_seconds_per_cpu_second"] =
        benchmark::Counter(double(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_MixOneSecond)->Unit(benchmark::kMillisecond);

void BM_MusicTimeError(benchmark::State& state) {
    const char* driver = state.range(0) == 0 ? "none" : "dummy";
    setenv("SDL_AUDIODRIVER", driver, 1);
    auto& mixer = audio::Mixer::instance();
    mixer.configure(44100, audio::Mixer::Clock::Interpolated);
    flixel::FlxG::sound.playMusic(
        openfl::media::Sound::fromAudioBuffer(load("assets/music/menumusic.ogg")));
    auto& music = *flixel::FlxG::sound.music;

    using clock = std::chrono::steady_clock;
    auto ms = [](clock::time_point t) {
        return std::chrono::duration<double, std::milli>(t.time_since_epoch()).count();
    };
    // Each pull: when it came and how many frames had been mixed before it.
    struct PullMark {
        double ms;
        int64_t frames;
    };
    std::vector<PullMark> pulls(1 << 16);
    std::atomic<std::size_t> pullCount{0};  // published after each mark is written
    int64_t mixed = 0;
    backend::SdlAudio out;
    out.open(44100, [&](float* s, int n) {
        const std::size_t at = pullCount.load(std::memory_order_relaxed);
        if (at < pulls.size()) {
            pulls[at] = {ms(clock::now()), mixed};
            pullCount.store(at + 1, std::memory_order_release);
        }
        mixer.pull(s, n);
        mixed += n;
    });

    double worst = 0, mean = 0;
    int backwards = 0;
    for (auto _ : state) {
        // The output opens with the game, long before a song: let the fit of the device's rate
        // settle (it measures over the last 32 pulls), then read once a frame.
        std::this_thread::sleep_for(std::chrono::milliseconds(1000));
        std::vector<double> wall, times;
        double last = -1;
        auto next = clock::now();
        for (int frame = 0; frame < 180; ++frame) {
            next += std::chrono::microseconds(16667);
            std::this_thread::sleep_until(next);
            wall.push_back(ms(clock::now()));
            const double t = music.time();
            backwards += t < last;
            last = t;
            times.push_back(t);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // The sample clock in hindsight: between two pulls, frames ran evenly from one count
        // to the next. Readings are compared with it, less the constant output latency.
        const std::size_t marks = pullCount.load(std::memory_order_acquire);
        std::vector<double> errors;
        for (std::size_t i = 0; i < wall.size(); ++i) {
            const auto end = pulls.begin() + std::ptrdiff_t(marks);
            auto after = std::upper_bound(pulls.begin(), end, wall[i],
                                          [](double w, const PullMark& p) { return w < p.ms; });
            if (after == pulls.begin() || after == end)
                continue;
            const PullMark& a = *(after - 1);
            const PullMark& b = *after;
            const double frames =
                double(a.frames) + double(b.frames - a.frames) * (wall[i] - a.ms) / (b.ms - a.ms);
            errors.push_back(times[i] - frames * 1000.0 / 44100.0);
        }
        std::vector<double> sorted = errors;
        std::nth_element(sorted.begin(), sorted.begin() + sorted.size() / 2, sorted.end());
        const double latency = sorted[sorted.size() / 2];
        worst = mean = 0;
        for (double e : errors) {
            worst = std::max(worst, std::abs(e - latency));
            mean += std::abs(e - latency) / double(errors.size());
        }
    }
    const bool device = out.mode() == backend::SdlAudio::Mode::Device;
    out.close();
    state.SetLabel(device ? std::string("device ") + driver : "steady-clock thread");
    state.counters["worst_error_ms"] = worst;
    state.counters["mean_error_ms"] = mean;
    state.counters["backwards"] = backwards;
    flixel::FlxG::sound.shutdown();
}
BENCHMARK(BM_MusicTimeError)->Arg(0)->Arg(1)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
