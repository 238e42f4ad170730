// Memory and frozen frames while the game loads, in the real program on a real window (needs a
// display: run it on a desktop, or under xvfb-run). Each case starts the game in a child
// process of its own, so the peak resident memory it reports (VmHWM) is that run's alone:
//
// - TitleIntro: the first five seconds after launch (the warning already answered). The window
//   is mapped with its first frame, so that frame is start-up, not a frame seen frozen: its
//   end, the time from launch until the window shows, is the counter startup_ms, and the
//   longest frame counts from the next one.
// - PlayEntry: the way a player enters a song: two seconds of title, then free play, and after
//   three seconds there its accept: the closing door, the play's start and six seconds of play.
//   The longest frame counts from the frame that asks for the song.
//
// The time reported is the longest frame, in milliseconds (frame start to frame start, so the
// pacing to 60 frames a second is part of it); the counters give the peak memory in MB and the
// frames run, and the MB the renderer holds for textures (at the end and at most, frame ends). With
// BVP_BENCH_SLOW_FRAMES set, each frame over 50 ms and each rise of the peak memory is listed on
// stderr, with the state it happened in.

#include "ApplicationMain.h"
#include "FatalSignalHandler.h"
#include "FlashingState.h"
#include "FreeplayState.h"
#include "LoadingState.h"
#include "MusicBeatState.h"
#include "PlaySession.h"
#include "PlayState.h"
#include "Song.h"

#include <flixel/FlxG.h>
#include <lime/app/Application.h>
#include <lime/utils/Assets.h>
#include <render/Renderer.h>

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <typeinfo>

namespace {

struct RunFigures {
    double longestFrameMs = 0;
    double startupMs = 0;
    double peakMb = 0;
    double texturesMb = 0;
    double texturesPeakMb = 0;
    int frames = 0;
    int playFrames = 0;
    bool ok = false;
};

// What the game's renderer holds for textures now, in MB.
double textureMb() {
    const render::Renderer* renderer = flixel::FlxG::renderer();
    return renderer ? double(renderer->textureBytes()) / (1024.0 * 1024.0) : 0;
}

// The process's peak resident memory so far, in MB.
double peakResidentMb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmHWM:", 0) == 0)
            return std::strtod(line.c_str() + 6, nullptr) / 1024.0;
    }
    return 0;
}

enum class Scenario { TitleIntro, PlayEntry };

// In the child: launches the game and runs it for the scenario's span.
RunFigures runScenario(Scenario scenario) {
    char saves[] = "/tmp/bvp-bench-loading-XXXXXX";
    if (!mkdtemp(saves))
        return {};
    setenv("XDG_DATA_HOME", saves, 1);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    unsetenv("BVP_PLAY_SONG");
    FlashingState::leftState = true;
    lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);

    using Clock = std::chrono::steady_clock;
    RunFigures figures;
    const Clock::time_point launching = Clock::now();
    // As the program itself starts: the crash handler is part of what a run holds.
    FatalSignalHandler::install();
    lime::app::Application app;
    ApplicationMain::launch(app);
    const Clock::time_point launched = Clock::now();
    Clock::time_point last{};
    Clock::time_point playSince{};
    bool counting = scenario == Scenario::TitleIntro;
    Clock::time_point menuSince{};
    auto hook = app.addFrameHook([&] {
        const Clock::time_point now = Clock::now();
        if (scenario == Scenario::PlayEntry && menuSince == Clock::time_point{} &&
            now - launched >= std::chrono::seconds(2)) {
            MusicBeatState::switchState(std::make_shared<FreeplayState>());
            menuSince = now;
        }
        if (!counting && menuSince != Clock::time_point{} &&
            dynamic_cast<FreeplayState*>(flixel::FlxG::state) &&
            now - menuSince >= std::chrono::seconds(3)) {
            // What free play does on accept.
            PlaySession::SONG = Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
            PlaySession::isStoryMode = false;
            LoadingState::loadAndSwitchState(std::make_shared<PlayState>(), true);
            counting = true;
            last = now;
        }
        if (figures.frames == 1)
            figures.startupMs = std::chrono::duration<double, std::milli>(now - launching).count();
        else if (counting && last != Clock::time_point{}) {
            const double ms = std::chrono::duration<double, std::milli>(now - last).count();
            figures.longestFrameMs = std::max(figures.longestFrameMs, ms);
            if (ms > 50 && std::getenv("BVP_BENCH_SLOW_FRAMES"))
                std::fprintf(stderr, "slow frame %d: %.1f ms, now in %s\n", figures.frames, ms,
                             flixel::FlxG::state ? typeid(*flixel::FlxG::state).name() : "-");
        }
        last = now;
        ++figures.frames;
        figures.texturesPeakMb = std::max(figures.texturesPeakMb, textureMb());
        if (std::getenv("BVP_BENCH_SLOW_FRAMES")) {
            static double reported = 0;
            const double peak = peakResidentMb();
            if (peak > reported + 10) {
                reported = peak;
                std::fprintf(stderr, "frame %d: peak %.0f MB (textures %.0f MB) in %s\n",
                             figures.frames, peak, textureMb(),
                             flixel::FlxG::state ? typeid(*flixel::FlxG::state).name() : "-");
            }
        }
        if (PlayState::current())
            ++figures.playFrames;
        if (playSince == Clock::time_point{} && PlayState::current())
            playSince = now;
    });
    for (;;) {
        if (app.runFrames(1) != 1)
            return figures;
        const Clock::time_point now = Clock::now();
        if (scenario == Scenario::TitleIntro && now - launched >= std::chrono::seconds(5))
            break;
        if (scenario == Scenario::PlayEntry) {
            if (playSince != Clock::time_point{} && now - playSince >= std::chrono::seconds(6))
                break;
            if (now - launched >= std::chrono::seconds(60))
                return figures;  // never got into the play
        }
    }
    figures.peakMb = peakResidentMb();
    figures.texturesMb = textureMb();
    figures.ok = true;
    return figures;
}

// Runs the scenario in a child process and brings its figures back.
RunFigures inChild(Scenario scenario) {
    int fds[2];
    if (pipe(fds) != 0)
        return {};
    const pid_t child = fork();
    if (child == 0) {
        close(fds[0]);
        const RunFigures figures = runScenario(scenario);
        const ssize_t wrote = write(fds[1], &figures, sizeof figures);
        _exit(wrote == ssize_t(sizeof figures) ? 0 : 1);
    }
    close(fds[1]);
    RunFigures figures;
    if (child < 0 || read(fds[0], &figures, sizeof figures) != ssize_t(sizeof figures))
        figures = {};
    close(fds[0]);
    if (child > 0)
        waitpid(child, nullptr, 0);
    return figures;
}

void report(benchmark::State& state, Scenario scenario) {
    for (auto _ : state) {
        const RunFigures figures = inChild(scenario);
        if (!figures.ok) {
            state.SkipWithError("the game did not run its span (no display?)");
            return;
        }
        state.SetIterationTime(figures.longestFrameMs / 1000.0);
        state.counters["peak_MB"] = figures.peakMb;
        if (scenario == Scenario::TitleIntro)
            state.counters["startup_ms"] = figures.startupMs;
        state.counters["longest_frame_ms"] = figures.longestFrameMs;
        state.counters["frames"] = figures.frames;
        state.counters["textures_MB"] = figures.texturesMb;
        state.counters["textures_peak_MB"] = figures.texturesPeakMb;
        if (scenario == Scenario::PlayEntry)
            state.counters["play_frames"] = figures.playFrames;
    }
}

void BM_TitleIntro(benchmark::State& state) {
    report(state, Scenario::TitleIntro);
}
BENCHMARK(BM_TitleIntro)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_PlayEntry(benchmark::State& state) {
    report(state, Scenario::PlayEntry);
}
BENCHMARK(BM_PlayEntry)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
