#pragma once
// One entry of the song's tempo map: from stepTime (and songTime, in milliseconds) on, the song
// runs at bpm, each step lasting stepCrochet milliseconds.

#include <cstdint>
#include <string>

struct TempoChange {
    // Steps are counted in 64 bits: a chart with absurd section lengths must not wrap around.
    std::int64_t stepTime = 0;
    double songTime = 0;
    double bpm = 0;
    double stepCrochet = 0;

    std::string toString() const;
};
