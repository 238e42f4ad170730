#pragma once
// The "plaza" stage: a shopping plaza at the holidays, with a crowd bobbing on two floors, the
// tree, the escalator, snow in front and Jolly watching from the side, frightened.

#include "stages/Stage.h"

#include <memory>

class BGSprite;

class PlazaStage : public Stage {
public:
    using Stage::Stage;
    void build() override;
    // The bottom crowd's "hey" runs out and they dance again.
    void update(double elapsed) override;
    void beat() override;
    void countdownTick() override;
    // The bottom crowd shouts "hey" for `seconds`.
    void hey(double seconds) override;

    // The crowd's "hey" lasts the play's heyTimer.
    std::shared_ptr<BGSprite> upperBoppers, bottomBoppers, jolly;
};
