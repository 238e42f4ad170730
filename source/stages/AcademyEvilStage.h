#pragma once
// The "academyEvil" stage: the haunted twin of the academy, where the school pulses red and
// the ghouls glitch into view when the song calls them.

#include "stages/Stage.h"

#include <memory>

class BGSprite;

class AcademyEvilStage : public Stage {
public:
    using Stage::Stage;
    void build() override;
    // The ghouls vanish once their glitch has played.
    void update(double elapsed) override;
    // The ghouls glitch into view; full quality only.
    void triggerBgGhouls() override;

    std::shared_ptr<BGSprite> bgGhouls;
};
