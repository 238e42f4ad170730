#pragma once
// The crowd of the retro stage: alternates left and right like the coach dancers, in one of
// two moods with their own drawings. A new crowd is calm; swapDanceType switches the mood.

#include <flixel/FlxSprite.h>

class BackgroundGirls : public flixel::FlxSprite {
public:
    BackgroundGirls(double x, double y);

    bool isPissed = true;   // the dissuaded drawings are loaded
    bool danceDir = false;  // true after a right dance

    // Switches the mood, remakes both dances from its drawings, and dances at once.
    void swapDanceType();
    void dance();
};
