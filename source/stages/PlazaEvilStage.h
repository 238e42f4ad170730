#pragma once
// The "plazaEvil" stage: the haunted plaza, where only the dark tree is left standing in the
// snow.

#include "stages/Stage.h"

class PlazaEvilStage : public Stage {
public:
    using Stage::Stage;
    void build() override;
};
