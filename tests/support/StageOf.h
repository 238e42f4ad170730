#pragma once
// The play's stage as its own class, for tests that reach a stage's pieces.

#include "PlayState.h"
#include "stages/Stage.h"

#include <stdexcept>

namespace stage_test {

// The play's stage when it is an `S`, else null.
template <class S>
S* stageIf(PlayState& play) {
    return dynamic_cast<S*>(play.stage.get());
}

// The play's stage, which must be an `S`.
template <class S>
S& stageAs(PlayState& play) {
    if (S* stage = stageIf<S>(play))
        return *stage;
    throw std::logic_error("the play's stage is of another class");
}

template <class S>
const S& stageAs(const PlayState& play) {
    return stageAs<S>(const_cast<PlayState&>(play));
}

}  // namespace stage_test
