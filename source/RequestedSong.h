#pragma once
// For runs checked from outside: with BVP_PLAY_SONG=<song> in the environment the first start
// of the process plays that song by itself, past the warning and the title (a song name, looked
// up in the game's data like any other; anything else is refused with a warning). The play
// reports what it judged on standard output.

#include "SongChart.h"

#include <optional>

class RequestedSong {
public:
    // Takes the request, once per process: the song's chart, or nothing when no song is asked
    // for or its chart cannot be read.
    static std::optional<SongChart> take();
    // Starts a single play of the chart that reports its judgements.
    static void play(SongChart chart);

private:
    friend struct RequestedSongReset;
    static inline bool taken_ = false;
};
