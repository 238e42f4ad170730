#pragma once
// The screen that stands in for those not built yet (credits, options, the editors menu, the
// menus a finished song returns to): the bouncing stand-in figure and a solid block, under the
// name of the screen it stands for, which it logs. ENTER starts a play: the edition's song
// when its chart is there, else a short built-in chart on the default stage.
//
// For runs checked from outside: with BVP_PLAY_SONG=<song> in the environment the title sends
// the first start of the process here, and the stand-in starts that song's chart (a song name,
// looked up in the game's data like any other) by itself; the play reports what it judged on
// standard output.

#include "MusicBeatState.h"
#include "SongChart.h"

#include <string>

class StandInState : public MusicBeatState {
public:
    // `screen`: the screen asked for ("" when none is named).
    explicit StandInState(std::string screen = "");

    void create() override;
    void update(double elapsed) override;

    const std::string& screen() const { return screen_; }
    // The screen the last stand-in made in this process stands for.
    static const std::string& lastScreen() { return lastScreen_; }
    // Whether BVP_PLAY_SONG asks for a song this process has not started yet.
    static bool songRequested();

private:
    friend struct StandInStateReset;
    // The chart to play: the edition's song, or the built-in one when it cannot be read.
    static SongChart playChart();
    // Starts the song BVP_PLAY_SONG named, once per process; false when there is none to start.
    bool startRequestedSong();
    std::string screen_;
    bool starting_ = false;
    static inline std::string lastScreen_;
    static inline bool requestRead_ = false;
    static inline std::string requestedSong_;
};
