#pragma once
// The default stage "stage": the back wall, the floor and, in full quality, the lights and
// the curtains.

#include "stages/Stage.h"

class DefaultStage : public Stage {
public:
    using Stage::Stage;
    void build() override;
};
