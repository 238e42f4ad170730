#pragma once
// The rules of a player's key on the notes, shared by the play and the chart editor's test
// play: the lane a key plays, which notes one press hits (the hit order and the doubled-note
// rule), whether a press that hits nothing is a miss, the sustain pieces a held lane hits, and
// the song time a stamped key event went down at.

#include <flixel/group/FlxTypedGroup.h>

#include <functional>
#include <memory>
#include <vector>

class Note;

class HitRules {
public:
    // Notes of one lane closer than this (ms) are one note written twice: one press takes them
    // all.
    static constexpr double kDoubledNoteMs = 1;

    using Hit = std::function<void(Note&)>;
    // Whether presses of a lane are blocked; empty blocks none.
    using LaneBlocked = std::function<bool(int lane)>;

    // The lane whose key list (left, down, up, right) holds the key code first, or -1.
    static int laneOfKey(const std::vector<std::vector<int>>& keysArray, int key);

    // The hit search's order: low-priority notes last, then by time.
    static int sortHitNotes(const Note& a, const Note& b);

    // One press over the lane's hittable notes in hit-search order: the first is hit, a later
    // one only while it lies within a millisecond of every note the press has hit; each is hit
    // once, and one an earlier hit has already ended (a hurt note's miss) is skipped.
    static void hitNotesOfOnePress(const std::vector<std::shared_ptr<Note>>& candidates,
                                   const Hit& hit);

    enum class Press { Hit, Miss, Nothing };
    // A press of `lane` at `songTime` ms over the visible notes: hits what it may; a press that
    // hits nothing is a miss without ghost tapping, or while any lane has a note to hit. Whether
    // a note is in reach is decided at the press's own time, not at the last frame's, which a
    // slow frame leaves far behind a key that went down late in it.
    static Press press(const flixel::group::FlxTypedGroup<Note>& notes, int lane, double songTime,
                       bool ghostTapping, const LaneBlocked& blocked, const Hit& hit);
    // Whether a player's note lies within the hit window of a press at `songTime` ms.
    static bool inReachAt(const Note& note, double songTime);

    // Each frame: the player's sustain pieces in reach on held, unblocked lanes are hit.
    static void hitHeldSustains(const flixel::group::FlxTypedGroup<Note>& notes,
                                const std::vector<bool>& held, const LaneBlocked& blocked,
                                const Hit& hit);

    // The song time (ms) at which a key stamped `stamp` (seconds on the backend's clock) went
    // down, from the music's time now and the playback rate.
    static double songTimeOfStamp(double musicTimeNow, double stamp, double playbackRate);
    // Seconds on the backend's clock now (the stamp of a press made this instant).
    static double clockNow();
};
