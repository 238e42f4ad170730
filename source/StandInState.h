#pragma once
// The first state until the title screen exists: the bouncing stand-in figure and a solid
// block, so a started game shows that it runs. Its first creation in a process also does the
// title screen's start-up duties: the players, the settings and bindings, the scores and rich
// presence, in that order.

#include "MusicBeatState.h"

class StandInState : public MusicBeatState {
public:
    void create() override;

    // True once the start-up duties have run in this process.
    static bool startedUp() { return startedUp_; }

private:
    friend struct StandInStateReset;
    static void startUp();
    static inline bool startedUp_ = false;
};
