#pragma once
// The first state until the title screen exists: the bouncing stand-in figure and a solid
// block, so a started game shows that it runs. Its first creation in a process also does the
// title screen's start-up duties: the players, the settings and bindings, the scores and rich
// presence, in that order. ENTER starts a play: the edition's song when its chart is there,
// else a short built-in chart on the default stage.
//
// For runs checked from outside: with BVP_PLAY_SONG=<song> in the environment the first stand-in
// of the process starts that song's chart (a song name, looked up in the game's data like any
// other) by itself, and the play reports what it judged on standard output.

#include "MusicBeatState.h"
#include "SongChart.h"

#include <string>

class StandInState : public MusicBeatState {
public:
    void create() override;
    void update(double elapsed) override;

    // True once the start-up duties have run in this process.
    static bool startedUp() { return startedUp_; }

private:
    friend struct StandInStateReset;
    static void startUp();
    // The chart to play: the edition's song, or the built-in one when it cannot be read.
    static SongChart playChart();
    // Starts the song BVP_PLAY_SONG named, once per process; false when there is none to start.
    bool startRequestedSong();
    bool starting_ = false;
    static inline bool startedUp_ = false;
    static inline std::string requestedSong_;
};
