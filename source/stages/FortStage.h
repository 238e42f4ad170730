#pragma once
// The "fort" stage: a town under siege at dusk. Far back the sky, clouds drifting, mountains
// and the ruined town with smoke rising; a watchtower and a fort rolling along a wide arc behind
// the ground the characters stand on, and rubble in front of them.

#include "stages/Stage.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>

class BGSprite;
class TroopersBG;

class FortStage : public Stage {
public:
    // The fort's speed and its place on the arc are drawn from the global random generator.
    explicit FortStage(const StageHost& play);
    void build() override;
    // The rubble in front of the characters.
    void addOverCharacters() override;
    void update(double elapsed) override;
    // The watchtower's lamp and the rubble, on each beat and as the music starts.
    void beat() override;
    void songStart() override;
    // Advances the rolling fort along its arc by `elapsed` seconds and places it there.
    void moveFort(double elapsed = 0);

    std::shared_ptr<BGSprite> fortWatchtower, fortGround;
    std::shared_ptr<flixel::group::FlxTypedGroup<TroopersBG>> trooperRun;
    std::shared_ptr<flixel::group::FlxTypedGroup<BGSprite>> foregroundSprites;
    double fortX = 400;
    double fortSpeed = 0;
    double fortAngle = 0;
};
