#pragma once
// One row of the free-play list: a song of a week, the health icon that goes with it, the
// colour the background takes while it is selected, and the content folder it came from.

#include <cstdint>
#include <string>

class SongMetadata {
public:
    SongMetadata(std::string song, int week, std::string songCharacter, uint32_t color);

    std::string songName;
    // The song's week, as a position in WeekData::weeksList.
    int week = 0;
    std::string songCharacter;
    uint32_t color = 0xFF9271FD;
    // Paths::currentModDirectory when the row was made; empty when none.
    std::string folder;
};
