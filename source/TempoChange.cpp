/*
 * Formats a tempo entry as one line of text; the doubles go through Dynamic.
 */
#include "TempoChange.h"

#include <Dynamic.h>

std::string TempoChange::toString() const {
    return "{ stepTime: " + std::to_string(stepTime) +
           ", songTime: " + Dynamic(songTime).toString() + ", bpm: " + Dynamic(bpm).toString() +
           ", stepCrochet: " + Dynamic(stepCrochet).toString() + " }";
}
