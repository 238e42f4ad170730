/*
 * Holds the running tempo and turns between steps, beats and milliseconds with the help of a list
 * of tempo changes. mapBPMChanges rebuilds that list by walking a chart from its first section,
 * and leaves the running tempo alone; changeBPM sets the running tempo and leaves the list alone.
 * The lookups read both, falling back on the running tempo before the first entry of the list. A
 * chart therefore has to be mapped before beatToSeconds can take its tempo changes into account.
 */
#include "Conductor.h"

#include "ClientPrefs.h"
#include "PlaySession.h"
#include "RunningPlay.h"

#include <Log.h>

#include <process/ProcessReset.h>
#include <algorithm>
#include <cmath>
#include <limits>

// Constant initial values, so other statics may read them while the program starts.
double Conductor::bpm = 100;
// At 100 beats a minute a beat lasts 600 ms, and a step, a quarter of it, 150 ms.
double Conductor::crochet = 60.0 / 100 * 1000;
double Conductor::stepCrochet = 60.0 / 100 * 1000 / 4;
double Conductor::songPosition = 0;
double Conductor::lastSongPos = 0;
double Conductor::offset = 0;
double Conductor::safeZoneOffset = ClientPrefs::safeFrames / 60 * 1000;
std::vector<TempoChange> Conductor::bpmChangeMap;

namespace {

// round(x), halves up, kept inside 64 bits for section lengths no chart should have.
std::int64_t roundedSteps(double steps) {
    // floor(x + 0.5) sends -2.5 to -2, where std::round would give -3.
    double rounded = std::floor(steps + 0.5);
    if (std::isnan(rounded)) {
        return 0;
    }
    // Just below 2^63 (about 9.22e18), since converting a double outside the 64-bit range is
    // undefined. NaN is handled above because clamp would let it through.
    const double limit = 9.0e18;
    return std::int64_t(std::clamp(rounded, -limit, limit));
}

// a + b, held at the ends of the 64-bit range instead of wrapping.
std::int64_t saturatingAdd(std::int64_t a, std::int64_t b) {
    std::int64_t sum = 0;
    // A sum can only overflow when both numbers have the same sign, so the sign of b tells which
    // end was passed.
    if (__builtin_add_overflow(a, b, &sum)) {
        return b > 0 ? std::numeric_limits<std::int64_t>::max()
                     : std::numeric_limits<std::int64_t>::min();
    }
    return sum;
}

}  // namespace

// newBpm is a divisor and must be above 0. 120 gives a beat of 500 ms and a step of 125 ms.
void Conductor::changeBPM(double newBpm) {
    bpm = newBpm;
    crochet = 60 / newBpm * 1000;
    stepCrochet = crochet / 4;
}

void Conductor::mapBPMChanges(const SongChart& song) {
    bpmChangeMap = {};
    double curBpm = song.bpm();
    std::int64_t totalSteps = 0;
    double totalPos = 0;
    // Written as a negated comparison so that NaN is caught as well as 0 and negative tempos.
    if (!(curBpm > 0)) {
        TRACE("Chart \"" + song.song() + "\" has no usable tempo (" + song.data["bpm"].toString() +
              "); its times stay at 0 until a section sets one");
    }
    std::size_t count = song.sectionCount();
    std::size_t unusableLengths = 0;
    for (std::size_t i = 0; i < count; ++i) {
        ChartSection section = song.section(i);
        if (section.hasUnusableBeats() && unusableLengths++ == 0) {
            TRACE("Section " + std::to_string(i) + " of chart \"" + song.song() + "\" lasts " +
                  section.data["sectionBeats"].toString() +
                  " beats, a length no song has; counting 4");
        }
        if (section.changeBPM()) {
            std::optional<double> sectionBpm = section.bpm();
            if (!sectionBpm || !(*sectionBpm > 0) || !std::isfinite(*sectionBpm)) {
                // A tempo of 0 would make every later time infinite: keep the current one.
                TRACE("Ignoring the tempo change of section " + std::to_string(i) + ": bpm " +
                      section.data["bpm"].toString() + " is not a positive number");
            } else if (*sectionBpm != curBpm) {
                // A section that repeats the current tempo adds no entry. The entry is made before
                // this section's length is added, so it marks the section's start: 16 steps at 100
                // followed by a change to 120 give step 16, 2400 ms and 125 ms per step.
                curBpm = *sectionBpm;
                bpmChangeMap.push_back({totalSteps, totalPos, curBpm, 60 / curBpm * 1000 / 4});
            }
        }
        std::int64_t deltaSteps = roundedSteps(getSectionBeats(song, int(i)) * 4);
        totalSteps = saturatingAdd(totalSteps, deltaSteps);
        // Without a usable tempo the steps still add up while the time stands still.
        if (curBpm > 0) {
            totalPos += 60 / curBpm * 1000 / 4 * double(deltaSteps);
        }
    }
    if (unusableLengths > 1) {
        TRACE(std::to_string(unusableLengths) + " sections of chart \"" + song.song() +
              "\" have a length no song has; counting 4 beats for each");
    }
    std::string dump = "[";
    for (std::size_t i = 0; i < bpmChangeMap.size(); ++i) {
        dump += (i ? ", " : "") + bpmChangeMap[i].toString();
    }
    TRACE("new BPM map BUDDY " + dump + "]");
}

TempoChange Conductor::getBPMFromSeconds(double time) {
    // Used when no change applies yet: the running tempo, counted from step 0 and time 0.
    TempoChange result{0, 0, bpm, stepCrochet};
    // The whole list is walked: the last change at or before the time wins.
    for (const TempoChange& change : bpmChangeMap) {
        if (time >= change.songTime) {
            result = change;
        }
    }
    return result;
}

TempoChange Conductor::getBPMFromStep(double step) {
    TempoChange result{0, 0, bpm, stepCrochet};
    for (const TempoChange& change : bpmChangeMap) {
        if (step >= double(change.stepTime)) {
            result = change;
        }
    }
    return result;
}

// Counts on from the last change at or before the beat. With a change to 120 at step 16 and 2400
// ms, beat 6 is step 24, 8 steps later, which gives 2400 + 1000 = 3400 ms.
double Conductor::beatToSeconds(double beat) {
    double step = beat * 4;
    TempoChange change = getBPMFromStep(step);
    return change.songTime + (step - double(change.stepTime)) / (change.bpm / 60) / 4 * 1000;
}

double Conductor::getSectionBeats(const SongChart& song, int section) {
    // Checked before the conversion to an unsigned index, which would turn -1 into a huge number.
    if (section < 0) {
        return 4;
    }
    ChartSection entry = song.section(std::size_t(section));
    return entry.isNull() ? 4 : entry.sectionBeats();
}

std::shared_ptr<Rating> Conductor::judgeNote(const Note* /*note*/, double diff) {
    return PlaySession::instance ? Rating::judge(PlaySession::instance->ratings(), diff) : nullptr;
}

// The captures are copies taken when the lambda is created, and those values are what it puts
// back.
BVP_PROCESS_RESET(Conductor,
                  [bpm = Conductor::bpm, crochet = Conductor::crochet,
                   stepCrochet = Conductor::stepCrochet, safeZone = Conductor::safeZoneOffset] {
                      Conductor::bpm = bpm;
                      Conductor::crochet = crochet;
                      Conductor::stepCrochet = stepCrochet;
                      Conductor::songPosition = 0;
                      Conductor::lastSongPos = 0;
                      Conductor::offset = 0;
                      Conductor::safeZoneOffset = safeZone;
                      Conductor::bpmChangeMap.clear();
                  });
