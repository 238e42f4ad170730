#pragma once
// One spark of the train stage's light: it drifts upwards at a random speed and depth, lives a
// short random time, then fades and shrinks with its alpha. It never removes itself; its owner
// clears it out.

#include <flixel/FlxSprite.h>

#include <cstdint>

class HarborGlowParticle : public flixel::FlxSprite {
public:
    // `color` is the RGB tint.
    HarborGlowParticle(double x, double y, uint32_t color);

    // Seconds left before the fading starts.
    double lifeTime = 0;
    // Alpha lost per second once fading.
    double decay = 0;
    // The scale at full alpha.
    double originalScale = 1;

    void update(double elapsed) override;
};
