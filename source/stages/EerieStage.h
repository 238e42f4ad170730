#pragma once
// The "eerie" stage: the gloomy mansion and its lightning.

#include "stages/Stage.h"

#include <memory>

class BGSprite;

class EerieStage : public Stage {
public:
    using Stage::Stage;
    void build() override;
    // The white flash of a strike, over the characters.
    void addOverCharacters() override;
    // Now and then, a few beats after the last strike, lightning strikes.
    void beat() override;
    // One strike: thunder, the background's flash, a fright for the singers, a camera kick
    // and, with flashing lights on, the white overlay.
    void lightningStrikeShit();

    std::shared_ptr<BGSprite> gloomBG, gloomWhite;
    int lightningStrikeBeat = 0;
    int lightningOffset = 8;
};
