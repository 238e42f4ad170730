#pragma once
// The first state until the title screen exists: the bouncing stand-in figure and a solid
// block, so a started game shows that it runs. Its first creation in a process also does the
// title screen's start-up duties: the players, the settings and bindings, the scores and rich
// presence, in that order. ENTER starts a play: the edition's song when its chart is there,
// else a short built-in chart on the default stage.

#include "MusicBeatState.h"
#include "SongChart.h"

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
    bool starting_ = false;
    static inline bool startedUp_ = false;
};
