#pragma once
// The play state: the screen where the song is played. Its statics live in PlaySession, so
// `PlayState::SONG`, `PlayState::instance` and the rest name the same values the data classes
// reach through PlaySession.h.
//
// Its member definitions are split by area, one file each beside this header, named
// PlayState<Area>.cpp, so that a change to one area recompiles one file:
//   PlayState.cpp           life cycle: construction, the live instance, destruction
//   PlayStateJudgement.cpp  judgement bookkeeping: rating counters, playback rate
// and, as those members come:
//   PlayStateSetUp.cpp      set-up and stages
//   PlayStateNotes.cpp      notes
//   PlayStateSongFlow.cpp   song flow
//   PlayStateFrame.cpp      the frame loop
//   PlayStateInput.cpp      input
//   PlayStateEvents.cpp     events
//   PlayStateCutscenes.cpp  set-pieces and cutscenes

#include "PlaySession.h"
#include "Rating.h"

#include <memory>
#include <string>
#include <vector>

class PlayState : public PlaySession, public RunningPlay {
public:
    PlayState();
    ~PlayState() override;
    PlayState(const PlayState&) = delete;
    PlayState& operator=(const PlayState&) = delete;

    // The engine state this play state runs as, which its cutscenes join; null until set.
    flixel::FlxState* state = nullptr;

    // The ratings from the tightest window to the widest.
    std::vector<std::shared_ptr<Rating>> ratingsData;
    int sicks = 0;
    int goods = 0;
    int bads = 0;
    int shits = 0;

    // Setting the playback rate also scales the conductor's hit window.
    double playbackRate() const override { return playbackRate_; }
    void setPlaybackRate(double value);

    int* counterNamed(const std::string& name) override;

    const std::vector<std::shared_ptr<Rating>>& ratings() const override { return ratingsData; }
    flixel::FlxState* engineState() const override { return state; }
    double songSpeed() const override { return songSpeed_; }

    // Scroll speed of the notes.
    double songSpeed_ = 1;

private:
    double playbackRate_ = 1;
};
