#pragma once
// The "hallway" stage: the school corridor at night, Pelmo waiting in it, and the light over it.

#include "stages/Stage.h"

class HallwayStage : public Stage {
public:
    using Stage::Stage;
    void build() override;
};
