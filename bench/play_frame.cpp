// Cost of one frame of the play state's loop over a dense chart, with no window and nothing
// drawn: the bot plays the player's side, so notes spawn, move, are hit, scroll past and are
// removed as in a real song. The chart's density is the same at every size (about 200 notes
// and hold pieces on screen), so the cost per frame must not grow with the notes still to come.

#include "BuiltAssets.h"
#include "ClientPrefs.h"
#include "Conductor.h"
#include "ManifestResources.h"
#include "Note.h"
#include "Paths.h"
#include "PlayState.h"
#include "Rating.h"

#include <Dynamic.h>
#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/FlxTweenManager.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>
#include <lime/utils/Assets.h>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr double kBpm = 150;
constexpr double kStepMs = 60000 / kBpm / 4;
constexpr double kFrame = 1.0 / 60;
// Ms between notes: about 200 notes and hold pieces on screen at scroll speed 1.
constexpr double kSpacing = 18;

void loadLibraries() {
    static bool loaded = false;
    if (loaded)
        return;
    bench_support::loadBuiltLibraries();
    flixel::FlxG::width = 1280;
    flixel::FlxG::height = 720;
    // The chart has no audio: its missing tracks are not news on every rebuild.
    haxe::Log::setSink([](const std::string&) {});
    loaded = true;
}

// `count` notes, one every kSpacing ms alternating between the sides and over the lanes; every
// fourth holds for two steps (three hold pieces).
Dynamic denseChart(int count) {
    Dynamic sections = Dynamic::array();
    const double sectionMs = kStepMs * 16;
    Dynamic current = Dynamic::array();
    double sectionEnd = sectionMs;
    for (int i = 0; i < count; ++i) {
        const double time = kSpacing * i;
        while (time >= sectionEnd) {
            sections.push(Dynamic::object({{"sectionNotes", current}, {"mustHitSection", true}}));
            current = Dynamic::array();
            sectionEnd += sectionMs;
        }
        const double hold = i % 4 == 0 ? kStepMs * 2 : 0;
        current.push(Dynamic::array({time, i % 8, hold, ""}));
    }
    sections.push(Dynamic::object({{"sectionNotes", current}, {"mustHitSection", true}}));
    return Dynamic::object({{"song", "Dense"},
                            {"bpm", kBpm},
                            {"speed", 1},
                            {"needsVoices", false},
                            {"notes", sections},
                            {"events", Dynamic::array()}});
}

std::unique_ptr<PlayState> startPlay(int count) {
    PlayState::SONG = SongChart(denseChart(count));
    Conductor::changeBPM(kBpm);
    Conductor::safeZoneOffset = ClientPrefs::safeFrames / 60 * 1000;
    auto play = std::make_unique<PlayState>();
    PlaySession::instance = play.get();
    for (const char* name : {"sick", "good", "bad", "shit"})
        play->score.ratingsData.push_back(std::make_shared<Rating>(name));
    play->score.cpuControlled = true;
    play->generateSong();
    play->skipCountdown = true;
    play->startCountdown();
    return play;
}

void step(PlayState& play) {
    flixel::FlxG::elapsed = kFrame;
    play.update(kFrame);
    flixel::util::FlxTimer::globalManager->update(kFrame);
    flixel::tweens::FlxTween::globalManager->update(kFrame);
}

// Frames over the middle half of the song; the play is rebuilt (untimed) when that is used up.
void BM_PlayFrame(benchmark::State& state) {
    loadLibraries();
    const int count = int(state.range(0));
    const double from = kSpacing * count * 0.25, to = kSpacing * count * 0.75;
    std::unique_ptr<PlayState> play;
    double onScreen = 0;
    long frames = 0;
    for (auto _ : state) {
        if (!play || Conductor::songPosition >= to) {
            state.PauseTiming();
            play.reset();
            play = startPlay(count);
            while (Conductor::songPosition < from)
                step(*play);
            state.ResumeTiming();
        }
        step(*play);
        onScreen += play->notes->length();
        ++frames;
    }
    state.counters["on_screen"] = onScreen / double(frames);
    state.counters["notes"] = count;
    PlaySession::instance = nullptr;
}

}  // namespace

BENCHMARK(BM_PlayFrame)->Arg(1000)->Arg(4000)->Arg(16000)->Unit(benchmark::kMicrosecond);
