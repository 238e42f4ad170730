// Loading a large chart: reading and converting a chart of 10,000 notes through the chart
// reader, then building its tempo map, as a screen starting a song does.

#include "Conductor.h"
#include "Song.h"

#include <Log.h>
#include <haxe/Json.h>

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>

namespace {

constexpr int kNotes = 10000;
constexpr int kNotesPerSection = 16;

// A chart in the older layout (no "events", "player3", numbered note types), so every
// conversion runs; every eighth section changes the tempo.
std::string makeChart() {
    Dynamic notes = Dynamic::array();
    int sections = kNotes / kNotesPerSection;
    for (int s = 0; s < sections; ++s) {
        Dynamic sectionNotes = Dynamic::array();
        for (int n = 0; n < kNotesPerSection; ++n) {
            double time = (s * kNotesPerSection + n) * 150.0;
            sectionNotes.push(Dynamic::array({time, n % 8, n % 3 == 0 ? 300.0 : 0.0, n % 4}));
        }
        Dynamic section = Dynamic::object({{"sectionNotes", sectionNotes},
                                           {"sectionBeats", 4},
                                           {"mustHitSection", s % 2 == 0},
                                           {"typeOfSection", 0}});
        if (s % 8 == 7) {
            section.set("changeBPM", true);
            section.set("bpm", 100 + (s % 5) * 20);
        }
        notes.push(section);
    }
    Dynamic song = Dynamic::object({{"song", "Bench Song"},
                                    {"notes", notes},
                                    {"bpm", 150},
                                    {"needsVoices", true},
                                    {"speed", 2.5},
                                    {"player1", "hero"},
                                    {"player2", "rival"},
                                    {"player3", "partner"},
                                    {"stage", "stage"}});
    return haxe::Json::stringify(Dynamic::object({{"song", song}}), "\t");
}

class ChartFolder {
public:
    ChartFolder() {
        previous_ = std::filesystem::current_path();
        root_ = std::filesystem::temp_directory_path() /
                ("bvp-bench-chart-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "assets/data/bench-song");
        std::ofstream(root_ / "assets/data/bench-song/bench-song-hard.json") << makeChart();
        std::filesystem::current_path(root_);
    }
    ~ChartFolder() {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }

private:
    std::filesystem::path previous_;
    std::filesystem::path root_;
};

void BM_LoadChartAndMapTempo(benchmark::State& state) {
    ChartFolder folder;
    // The tempo map's log line would dominate the output otherwise.
    haxe::Log::Capture quiet;
    std::size_t notes = 0;
    for (auto _ : state) {
        SongChart song = Song::loadFromJson("Bench Song-Hard", "Bench Song");
        Conductor::mapBPMChanges(song);
        notes = song.sectionCount() * kNotesPerSection;
        benchmark::DoNotOptimize(Conductor::bpmChangeMap.data());
        quiet.clear();
    }
    state.counters["notes"] = double(notes);
    state.counters["tempoChanges"] = double(Conductor::bpmChangeMap.size());
}
BENCHMARK(BM_LoadChartAndMapTempo)->Unit(benchmark::kMillisecond);

}  // namespace
