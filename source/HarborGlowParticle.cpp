/*
 * Draws a spark's random life, speed and depth once, in the constructor; update() then counts the
 * life down and afterwards turns passing time into lost alpha and scale.
 */
#include "HarborGlowParticle.h"

#include "ClientPrefs.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/math/FlxRandom.h>

#include <algorithm>

HarborGlowParticle::HarborGlowParticle(double x, double y, uint32_t tint)
    : flixel::FlxSprite(x, y) {
    color = tint;
    if (auto graphic = Paths::returnGraphic("harbor/particle"))
        loadGraphic(graphic);
    antialiasing = ClientPrefs::globalAntialiasing;

    auto& random = flixel::FlxG::random;
    lifeTime = random.float_(0.6, 0.9);
    decay = random.float_(0.8, 1);
    if (!ClientPrefs::flashing) {
        // Softer, slower sparks for players who turned flashing lights off.
        decay *= 0.5;
        alpha = 0.5;
    }
    originalScale = random.float_(0.75, 1);
    scale.set(originalScale, originalScale);
    scrollFactor.set(random.float_(0.3, 0.75), random.float_(0.65, 0.75));
    velocity.set(random.float_(-40, 40), random.float_(-175, -250));
    acceleration.set(random.float_(-10, 10), 25);
}

void HarborGlowParticle::update(double elapsed) {
    lifeTime -= elapsed;
    if (lifeTime < 0) {
        // Back at 0, the next frame's elapsed time makes it negative again, so the fade goes on
        // every frame.
        lifeTime = 0;
        alpha = std::clamp(alpha - decay * elapsed, 0.0, 1.0);
        if (alpha > 0)
            scale.set(originalScale * alpha, originalScale * alpha);
    }
    flixel::FlxSprite::update(elapsed);
}
