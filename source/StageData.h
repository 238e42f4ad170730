#pragma once
// Finds and reads stage files, and decides before a song is loaded which stage its chart uses
// and so which asset folder the next play needs.

#include "SongChart.h"
#include "StageDefinition.h"

#include <optional>
#include <string>

class StageData {
public:
    // The asset folder of the stage the next play will use; taken (and cleared) when the next
    // state's asset level is set. Null at start.
    static std::optional<std::string> forceNextDirectory;

    // The parsed "assets/stages/<stage>.json", or null when it is missing or unreadable.
    static StageDefinition getStageFile(const std::string& stage);
    // Picks the chart's stage (its "stage", else by song name) and sets forceNextDirectory.
    static void loadDirectory(const SongChart& song);
    // The stage of a chart without "stage", by its song name.
    static std::string stageForSong(const std::string& songName);
};
