#pragma once
// A play state made the running play, as its create() does, without building its scene: for
// the data classes that reach the play in progress (ratings, playback rate, cutscenes).

#include "PlayState.h"

namespace testing_support {

struct LivePlay : PlayState {
    LivePlay() { instance = this; }
};

}  // namespace testing_support
