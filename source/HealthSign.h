#pragma once
// This edition's health indicator: a sign whose picture is one frame of a row, health k / 5
// showing frame k (0 to 2 over frames 0 to 10, 1 at the start). It never animates by itself;
// signal(health) picks the frame. Drawn upside down with down scroll.

#include <flixel/FlxSprite.h>

class HealthSign : public flixel::FlxSprite {
public:
    HealthSign(double x, double y);

    // Shows the frame for a health value: its fifths, truncated, within the frames there are.
    void signal(double value);
};
