#include "SongSteps.h"

#include "ClientPrefs.h"
#include "Conductor.h"

#include <algorithm>
#include <climits>
#include <cmath>

SongSteps SongSteps::now() {
    const TempoChange change = Conductor::getBPMFromSeconds(Conductor::songPosition);
    const double offsetSteps =
        ((Conductor::songPosition - ClientPrefs::noteOffset) - change.songTime) /
        change.stepCrochet;
    SongSteps result;
    result.decStep = double(change.stepTime) + offsetSteps;
    // A position no song reaches (or not a number) must not overflow the step counter.
    const double whole = double(change.stepTime) + std::floor(offsetSteps);
    result.step = std::isnan(whole) ? 0 : int(std::clamp(whole, double(INT_MIN), double(INT_MAX)));
    return result;
}
