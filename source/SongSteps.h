#pragma once
// Where the song clock stands in steps, as the beat states and sub-states read it each frame:
// the tempo change in force at the song position, then the steps since it, with the audio
// delay setting taken off the position first.

struct SongSteps {
    double decStep = 0;  // with its fraction
    int step = 0;        // floor of it (may be negative before the song starts)

    // From Conductor::songPosition, its tempo map and ClientPrefs::noteOffset.
    static SongSteps now();
};
