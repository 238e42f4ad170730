// A chart as a shared song brings it: read from text and converted from the older layout, its
// stage picked, its tempo map built, and its sections walked the way the beat clock of a play
// walks them frame after frame, and its notes made as the play makes them.

#include "fuzz/support/FuzzSupport.h"

#include "ChartNotes.h"
#include "Conductor.h"
#include "MusicBeatState.h"
#include "Note.h"
#include "PlaySession.h"
#include "Song.h"
#include "SongSteps.h"
#include "StageData.h"

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    SongChart chart;
    try {
        chart = Song::parseJSONshit(fuzz::text(data, size));
    } catch (const ChartError&) {
        return 0;
    }
    StageData::loadDirectory(chart);
    Song::onLoadJson(chart);

    PlaySession::SONG = chart;
    Conductor::changeBPM(chart.bpm());
    Conductor::mapBPMChanges(chart);
    for (std::size_t i = 0; i < chart.sectionCount(); ++i)
        Conductor::getSectionBeats(chart, int(i));
    for (double position : {-5000.0, 0.0, 1234.5, 60000.0, 600000.0}) {
        Conductor::songPosition = position;
        SongSteps::now();
    }

    {
        std::deque<std::shared_ptr<Note>> unspawned;
        std::vector<std::shared_ptr<Note>> all;
        std::map<std::string, bool> types;
        ChartNotes::make(chart, Conductor::stepCrochet, chart.speed(), {}, unspawned, all, types);
    }

    MusicBeatState beat;
    for (int step : {-4, 0, 3, 16, 100, 1000, 20000}) {
        beat.curStep = step;
        beat.updateSection();
    }
    beat.rollbackSection();

    PlaySession::SONG = SongChart();
    Conductor::bpmChangeMap.clear();
    Conductor::songPosition = 0;
    return 0;
}
