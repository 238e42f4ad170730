#pragma once
// The "coach" stage: the pink coach driving at sunset with its dancers on the roof, the fast
// car overtaking it, and the pole that sweeps the roof clean when the minions are killed.

#include "stages/Stage.h"

#include <flixel/group/FlxTypedGroup.h>

#include <memory>

class BackgroundDancer;
class BGSprite;
namespace flixel::util {
class FlxTimer;
}

class CoachStage : public Stage {
public:
    using Stage::Stage;
    void build() override;
    // The coach the characters ride, between the partner and the opponent.
    void addOverPartner() override;
    // Spent particles go; the minions sequence runs on.
    void update(double elapsed) override;
    // The dancers dance; now and then the fast car passes.
    void beat() override;
    void setTimersActive(bool active) override;
    // The pole sweeps the coach's roof; update runs the sequence after this start. Full
    // quality with violence on only.
    void killMinions() override;

    // The fast car crosses the stage and is parked again after 2 s.
    void fastCarDrive();
    void resetFastCar();
    // The pole, its light and the corpses hidden at x -500.
    void resetCoachKill();
    // The minions sequence after its start: the sweep, the coach out and back, at rest.
    void coachKillStep(double elapsed);

    int coachKillingState = 0;
    double coachSpeed = 0;
    std::shared_ptr<BGSprite> coach, coachMetalPole, coachLight, coachCorpse, coachCorpseTwo,
        bgCoach;
    std::shared_ptr<flixel::group::FlxTypedGroup<BGSprite>> grpCoachParticles;
    std::shared_ptr<flixel::group::FlxTypedGroup<BackgroundDancer>> grpCoachDancers;
    std::shared_ptr<BGSprite> fastCar;
    bool fastCarCanDrive = true;
    std::shared_ptr<flixel::util::FlxTimer> carTimer;
};
