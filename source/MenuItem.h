#pragma once
// A week title of the story menu: it glides to its slot relative to the selection and, once
// the week is chosen, flashes cyan and white.

#include <flixel/FlxSprite.h>

#include <string>

class MenuItem : public flixel::FlxSprite {
public:
    MenuItem(double x, double y, const std::string& weekName = "");

    void startFlashing() { isFlashing = true; }
    void update(double elapsed) override;

    // Slot relative to the selected title.
    double targetY = 0;
    // Frames counted while flashing.
    int flashingInt = 0;
    bool isFlashing = false;
    // Frames per flash period: six at 60 frames per second, never less than one.
    int fakeFramerate = 1;
};
