#pragma once
// The screen that stands in for those not built yet (credits, options, the editors menu, the
// menus a finished song returns to): the bouncing stand-in figure and a solid block, under the
// name of the screen it stands for, which it logs. ENTER starts a play: the edition's song
// when its chart is there, else a short built-in chart on the default stage.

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

private:
    friend struct StandInStateReset;
    // The chart to play: the edition's song, or the built-in one when it cannot be read.
    static SongChart playChart();
    std::string screen_;
    bool starting_ = false;
    static inline std::string lastScreen_;
};
