#pragma once
// For runs that check the judgement from outside (BVP_PLAY_SONG, see the README): while on,
// the play prints on standard output when its song starts, each press it handles, and, as it
// ends, what it judged.

#include <string>

class Scoreboard;

class PlayReport {
public:
    static inline bool on = false;

    static void songStarted(const std::string& song);
    // A press of that lane judged at `songTime`, that went down at `stamp` on the backend's
    // clock.
    static void press(int lane, double songTime, double stamp);
    // What the scoreboard judged, in order, then its score and misses.
    static void judged(const Scoreboard& score);
};
