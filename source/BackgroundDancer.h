#pragma once
// A dancer of the coach stage: each dance() switches side and restarts that side's dance, so
// every beat starts a fresh move even if the last one is still running.

#include <flixel/FlxSprite.h>

class BackgroundDancer : public flixel::FlxSprite {
public:
    BackgroundDancer(double x, double y);

    bool danceDir = false;  // true after a right dance

    void dance();
};
