#pragma once
// The running play as the timing, judgement and data classes see it (PlaySession::instance):
// its scoreboard (the ratings and the counters they raise), how fast its song and its notes
// run, and the engine state its cutscenes join. The play keeps these current; the data
// classes only read them, so none of them calls into the play's screen.

#include "Scoreboard.h"

namespace flixel {
class FlxState;
}

class RunningPlay {
public:
    virtual ~RunningPlay() = default;
    RunningPlay(const RunningPlay&) = delete;
    RunningPlay& operator=(const RunningPlay&) = delete;

    // The ratings from the tightest window to the widest.
    const std::vector<std::shared_ptr<Rating>>& ratings() const { return score.ratingsData; }
    // The song's playback rate (1 is normal speed).
    double playbackRate() const { return playbackRate_; }
    // Scroll speed of the notes (the chart's speed times the scroll-speed modifier).
    double songSpeed() const { return songSpeed_; }
    // The engine state the play runs as, which its cutscenes join.
    flixel::FlxState* engineState() const { return state ? state : self_; }

    Scoreboard score;
    // The engine state cutscenes join; null means the play's own.
    flixel::FlxState* state = nullptr;

protected:
    // `self` is the engine state the play itself is.
    explicit RunningPlay(flixel::FlxState* self) : self_(self) {}

    double playbackRate_ = 1;
    double songSpeed_ = 1;

private:
    flixel::FlxState* self_;
};
