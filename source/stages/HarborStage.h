#pragma once
// The "harbor" stage: the city's window lights changing on the beat, the passing train that
// blows the partner's hair, and the pieces the glow event lights up.

#include "stages/Stage.h"

#include <flixel/group/FlxSpriteGroup.h>

#include <cstdint>
#include <memory>
#include <vector>

class BGSprite;
class HarborGlowGradient;
class HarborGlowParticle;
namespace flixel {
class FlxSprite;
namespace sound {
class FlxSound;
}
}  // namespace flixel

class HarborStage : public Stage {
public:
    using Stage::Stage;
    void build() override;
    // The train's steps, the window's fading light, the spent sparks.
    void update(double elapsed) override;
    // A new window colour every four beats; now and then a train.
    void beat() override;
    // The pieces the glow lights: the black backdrop behind the street, a second window, the
    // rising glow and its sparks, all hidden. Each call makes a new set.
    void harborGlowPrepare() override;
    // Does nothing without the pieces harborGlowPrepare makes.
    void harborGlow(int mode) override;

    // The train: a pass starts, steps 400 pixels 24 times a second once the sound reaches its
    // rumble, and parks the train again after eight wagons.
    void trainStart();
    void updateTrainPos();
    void trainReset();

    std::vector<uint32_t> harborLightsColors;
    std::shared_ptr<BGSprite> harborWindow, harborStreet, harborTrain;
    std::shared_ptr<flixel::FlxSprite> blastedLightsBlack;
    std::shared_ptr<BGSprite> harborWindowEvent;
    std::shared_ptr<flixel::sound::FlxSound> trainSound;
    std::shared_ptr<HarborGlowGradient> harborGlowGradient;
    std::shared_ptr<flixel::group::FlxTypedSpriteGroup<HarborGlowParticle>> harborGlowParticles;
    bool trainMoving = false;
    double trainFrameTiming = 0;
    int trainCars = 8;
    bool trainFinishing = false;
    int trainCooldown = 0;
    bool startedMoving = false;
    int curLight = -1;
    int curLightEvent = -1;
};
