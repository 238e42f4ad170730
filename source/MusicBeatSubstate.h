#pragma once
// The base of the sub-states that follow the song's rhythm (pause, game over, option pages,
// prompts, the door): steps and beats from the song position, with the same hooks as the beat
// states but no chart sections.

#include "Controls.h"

#include <flixel/FlxSubState.h>

class MusicBeatSubstate : public flixel::FlxSubState {
public:
    MusicBeatSubstate() = default;

    int curStep = 0;
    int curBeat = 0;
    double curDecStep = 0;
    double curDecBeat = 0;

    // The first player's action set.
    Controls& controls() const;

    void update(double elapsed) override;
    void updateCurStep();
    void updateBeat();
    // Calls beatHit on steps that are multiples of 4.
    void stepHit();
    virtual void beatHit() {}
};
