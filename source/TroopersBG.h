#pragma once
// A background soldier of the fort stage who runs across the screen and is shot at a song time.
// Its place comes from the song position, so it is always where the music says; at strumTime it
// stops, plays one of two shot animations and is killed once that has played (so a group can
// recycle it).

#include <Dynamic.h>
#include <flixel/FlxSprite.h>

#include <vector>

class TroopersBG : public flixel::FlxSprite {
public:
    // The speaker's sorted shot chart: [time in ms, lane, ...] per note, set when the speaker
    // loads its chart (Character::loadMappedAnims).
    static std::vector<Dynamic> animationNotes;

    TroopersBG(double x, double y, bool facingRight);

    // Pixels of travel per millisecond of song time.
    double fortSpeed = 0.7;
    // Moves the end of the run back towards the side the runner comes from.
    double endingOffset = 0;
    bool goingRight;
    // Song time (ms) of the shot, where the run reaches its end point.
    double strumTime = 0;

    void update(double elapsed) override;
};
