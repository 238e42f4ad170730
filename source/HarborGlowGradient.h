#pragma once
// The train stage's wide glow rising from the bottom of the scene. bop() raises it to full
// height; every frame it sinks by 1000 pixels a second, its bottom edge fixed, and once gone it
// is parked out of view until the next bop. Bopped on the beat, it pulses.

#include <flixel/FlxSprite.h>

class HarborGlowGradient : public flixel::FlxSprite {
public:
    HarborGlowGradient(double x, double y);

    // The top of the glow at full height.
    double originalY;
    int originalHeight = 400;
    // The alpha while the glow shows.
    double intendedAlpha = 1;

    void bop();
    void update(double elapsed) override;
};
