// Process CPU time per frame of real screens drawn through the OpenGL renderer of a real
// window, at the game's frame pacing: the play on the edition's song in the hallway from its
// densest section (the bot plays), the main menu standing still, and the chart editor. Each
// screen is measured the old way (`canvas`: every camera through its own canvas, every frame
// drawn), with cameras straight onto the window (`direct`), and the new way (`direct_held`:
// also frames that would show the picture already shown are neither drawn nor presented);
// `vs_canvas` is a way's CPU per frame over the old way's.
// Process CPU counts the GL driver's threads, which do the drawing on a machine without a
// graphics card. Needs a display (run it on a desktop, or under
// `xvfb-run -s "-screen 0 1280x720x24"`); without one each case reports an error and skips.

#include "BuiltAssets.h"
#include "MainMenuState.h"
#include "PlayState.h"
#include "Song.h"
#include "editors/ChartingState.h"

#include <Log.h>
#include <backend/HeadlessBackend.h>
#include <backend/SdlBackend.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxGame.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <lime/app/Application.h>
#include <openfl/Lib.h>
#include <openfl/display/MovieClip.h>
#include <render/FrameRecorder.h>

#include <benchmark/benchmark.h>

#include <ctime>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <utility>

namespace {

constexpr int kW = 1280, kH = 720;
constexpr int kFrames = 120;  // two seconds of the screen at 60 frames a second

double processSeconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) * 1e-9;
}

double loadAverage() {
    double load = 0;
    std::ifstream("/proc/loadavg") >> load;
    return load;
}

// The window and the application, made once for the program.
lime::app::Application* application() {
    static std::unique_ptr<lime::app::Application> app = [] {
        std::unique_ptr<lime::app::Application> made;
        auto sdl = backend::createSdlBackend();
        if (!sdl)
            return made;
        backend::setCurrent(std::move(sdl));
        made = std::make_unique<lime::app::Application>();
        backend::WindowAttributes attributes;
        attributes.width = kW;
        attributes.height = kH;
        attributes.title = "frame benchmark";
        if (!made->createWindow(attributes)) {
            made.reset();
            backend::setCurrent(backend::createHeadlessBackend());
        }
        return made;
    }();
    return app.get();
}

// The start of the section with the most notes, in milliseconds.
double densestSectionStart(const SongChart& song) {
    double bpm = song.bpm(), time = 0, best = 0;
    std::size_t most = 0;
    for (std::size_t i = 0; i < song.sectionCount(); ++i) {
        const ChartSection section = song.section(i);
        if (section.changeBPM() && section.bpm())
            bpm = *section.bpm();
        if (section.sectionNotes().size() > most) {
            most = section.sectionNotes().size();
            best = time;
        }
        time += section.sectionBeats() * 60000 / bpm;
    }
    return best;
}

enum class Screen { Play, MainMenu, ChartEditor };
enum class Way { Canvas, Direct, DirectHeld };

flixel::FlxGame::StateFactory startScreen(Screen screen) {
    flixel::addons::transition::FlxTransitionableState::skipNextTransOut = true;
    switch (screen) {
        case Screen::Play:
            PlayState::SONG = Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
            PlayState::startOnTime = densestSectionStart(PlayState::SONG);
            Paths::setCurrentLevel("hallway");
            return [] { return std::make_shared<PlayState>(); };
        case Screen::MainMenu:
            Paths::setCurrentLevel("shared");
            return [] { return std::make_shared<MainMenuState>(); };
        case Screen::ChartEditor:
            PlayState::SONG = Song::loadFromJson("l4st-b3ll", "l4st-b3ll");
            Paths::setCurrentLevel("hallway");
            return [] { return std::make_shared<editors::ChartingState>(); };
    }
    return {};
}

// CPU seconds per frame of the last run of each screen drawn through the canvases.
std::map<Screen, double>& canvasCost() {
    static std::map<Screen, double> costs;
    return costs;
}

void BM_Frame(benchmark::State& state, Screen screen, Way way) {
    const bool throughCanvases = way == Way::Canvas;
    auto* app = application();
    if (!app) {
        state.SkipWithError("no window: run with a display");
        return;
    }
    bench_support::loadBuiltLibraries();
    haxe::Log::setSink([](const std::string&) {});
    flixel::FlxCamera::forceCanvas = throughCanvases;
    render::FrameRecorder::disabled = way != Way::DirectHeld;
    auto game = std::make_shared<flixel::FlxGame>(kW, kH, startScreen(screen), 60, 60, true);
    openfl::Lib::current->addChild(game);
    // Past the opening and the screen's own start (the menu's items sliding in, the play's
    // first frames).
    app->runFrames(screen == Screen::MainMenu ? 90 : 20);
    if (auto* play = PlayState::current())
        play->score.cpuControlled = true;

    const double load = loadAverage();
    const double cpuBefore = processSeconds();
    int frames = 0;
    for (auto _ : state)
        frames += app->runFrames(1);
    const double perFrame = (processSeconds() - cpuBefore) / std::max(1, frames);

    openfl::Lib::current->removeChild(game);
    game.reset();
    flixel::FlxCamera::forceCanvas = false;
    render::FrameRecorder::disabled = false;
    PlayState::startOnTime = 0;

    state.counters["cpu_ms_per_frame"] = perFrame * 1000;
    state.counters["load1"] = load;
    if (throughCanvases) {
        canvasCost()[screen] = perFrame;
    } else if (canvasCost().count(screen) && canvasCost()[screen] > 0) {
        state.counters["vs_canvas"] = perFrame / canvasCost()[screen];
    }
}

void registerScreen(const char* name, Screen screen) {
    const std::pair<Way, const char*> ways[] = {
        {Way::Canvas, "/canvas"}, {Way::Direct, "/direct"}, {Way::DirectHeld, "/direct_held"}};
    for (const auto& [way, suffix] : ways) {
        benchmark::RegisterBenchmark((std::string(name) + suffix).c_str(), BM_Frame, screen, way)
            ->Iterations(kFrames)
            ->MeasureProcessCPUTime()
            ->Unit(benchmark::kMillisecond);
    }
}

const bool registered = [] {
    registerScreen("BM_PlayHallwayDensest", Screen::Play);
    registerScreen("BM_MainMenu", Screen::MainMenu);
    registerScreen("BM_ChartEditor", Screen::ChartEditor);
    return true;
}();

}  // namespace
