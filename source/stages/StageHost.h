#pragma once
// What a stage reaches of the play it stands in: the scene its pieces join (and the beat it is
// on), the cast and camera, and the few song flags the set-pieces read or set. A stage needs
// this and not the whole play, so a change to the play leaves the stages' files alone.

#include "MusicBeatState.h"

class PlayState;
struct PlayCast;
struct PlayFlow;

struct StageHost {
    // The play's own parts (defined with the play, which alone knows them whole).
    StageHost(PlayState& play);

    // Where the pieces are added, in drawing order; its curBeat is the play's beat.
    MusicBeatState& scene;
    PlayCast& cast;
    PlayFlow& flow;
};
