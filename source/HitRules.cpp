/*
 * Decides which notes a key press or a held key hits, without changing any note itself: the
 * caller's hit callback does that. A press is turned into a song time by songTimeOfStamp() and a
 * lane by laneOfKey(); press() then gathers the notes in reach, sorts them and passes them to
 * hitNotesOfOnePress(). Held keys take the separate path of hitHeldSustains().
 */
#include "HitRules.h"

#include "Conductor.h"
#include "Note.h"

#include <backend/Backend.h>

#include <algorithm>
#include <cmath>

int HitRules::laneOfKey(const std::vector<std::vector<int>>& keysArray, int key) {
    // The value -1 stands for no key, so it must not match a binding slot that also holds -1.
    if (key == -1)
        return -1;
    for (std::size_t lane = 0; lane < keysArray.size(); ++lane)
        for (int bound : keysArray[lane])
            if (bound == key)
                return int(lane);
    return -1;
}

int HitRules::sortHitNotes(const Note& a, const Note& b) {
    if (a.lowPriority && !b.lowPriority)
        return 1;
    if (!a.lowPriority && b.lowPriority)
        return -1;
    return a.strumTime < b.strumTime ? -1 : a.strumTime > b.strumTime ? 1 : 0;
}

void HitRules::hitNotesOfOnePress(const std::vector<std::shared_ptr<Note>>& candidates,
                                  const Hit& hit) {
    std::vector<const Note*> hitByPress;
    for (const auto& candidate : candidates) {
        // With nothing hit yet this is true, so the first candidate passes. Later ones must lie
        // close to every note already hit by this press, and the first that does not ends the
        // search.
        const bool doubled =
            std::all_of(hitByPress.begin(), hitByPress.end(), [&](const Note* earlier) {
                return std::abs(earlier->strumTime - candidate->strumTime) < kDoubledNoteMs;
            });
        if (!doubled)
            break;
        // An earlier hit of the same press may have removed or marked this candidate since the
        // list was made.
        if (!candidate->alive || candidate->wasGoodHit)
            continue;
        hit(*candidate);
        hitByPress.push_back(candidate.get());
    }
}

bool HitRules::inReachAt(const Note& note, double songTime) {
    // The window the notes keep each frame (Note::update), at the press's time.
    const double safeZone = Conductor::safeZoneOffset;
    // With a safe zone of 160 ms, lateHitMult 1 and earlyHitMult 0.5, a press at 1000 reaches
    // notes strictly between 840 and 1080.
    return note.strumTime > songTime - safeZone * note.lateHitMult &&
           note.strumTime < songTime + safeZone * note.earlyHitMult;
}

HitRules::Press HitRules::press(const flixel::group::FlxTypedGroup<Note>& notes, int lane,
                                double songTime, bool ghostTapping, const LaneBlocked& blocked,
                                const Hit& hit) {
    bool canMiss = !ghostTapping;
    std::vector<std::shared_ptr<Note>> candidates;
    for (const auto& note : notes.members) {
        if (!note || !note->alive || (blocked && blocked(note->noteData)) ||
            !inReachAt(*note, songTime) || !note->mustPress || note->tooLate || note->wasGoodHit ||
            note->isSustainNote || note->blockHit)
            continue;
        if (note->noteData == lane)
            candidates.push_back(note);
        // Set for a reachable note in any unblocked lane: with ghost tapping on, a press in an
        // empty lane is still a miss while another lane has a note to hit.
        canMiss = true;
    }
    // Low-priority notes go last, the rest by time; the stable sort leaves equal notes in group
    // order.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const std::shared_ptr<Note>& a, const std::shared_ptr<Note>& b) {
                         return sortHitNotes(*a, *b) < 0;
                     });
    if (!candidates.empty()) {
        hitNotesOfOnePress(candidates, hit);
        return Press::Hit;
    }
    return canMiss ? Press::Miss : Press::Nothing;
}

void HitRules::hitHeldSustains(const flixel::group::FlxTypedGroup<Note>& notes,
                               const std::vector<bool>& held, const LaneBlocked& blocked,
                               const Hit& hit) {
    // A copy: a hit may take notes out of the group.
    const auto visible = notes.members;
    for (const auto& note : visible) {
        if (!note || !note->alive || !note->isSustainNote)
            continue;
        const int lane = note->noteData;
        // The range test comes first because noteData is used as an index into held, which may be
        // shorter.
        const bool laneHeld = lane >= 0 && std::size_t(lane) < held.size() &&
                              held[std::size_t(lane)] && !(blocked && blocked(lane));
        if (laneHeld && note->canBeHit && note->mustPress && !note->tooLate && !note->wasGoodHit &&
            !note->blockHit)
            hit(*note);
    }
}

double HitRules::songTimeOfStamp(double musicTimeNow, double stamp, double playbackRate) {
    // A stamp from a clock that went backwards (or a future one) is taken as now.
    const double since = std::max(0.0, clockNow() - stamp);
    // Stamps are in seconds and song time in milliseconds: a press 0.02 s old at rate 1.5 with the
    // music at 5000 counts as 4970.
    return musicTimeNow - since * 1000 * playbackRate;
}

double HitRules::clockNow() {
    return backend::hasCurrent() ? backend::current().now() : 0;
}
