#pragma once
// The receptor of one lane: the arrow outline notes scroll towards. It rests ("static"), shows
// a pressed lane ("pressed") and flashes on a hit ("confirm"), recoloured by the lane's note
// colour except while resting.

#include "ColorSwap.h"

#include <flixel/FlxSprite.h>

#include <string>

class StrumNote : public flixel::FlxSprite {
public:
    // player: 0 for the opponent's row, 1 for the player's.
    StrumNote(double x, double y, int lane, int player);

    ColorSwap colorSwap;
    // Seconds until the receptor returns to "static"; 0 when none is pending.
    double resetAnim = 0;
    int noteData = 0;
    // Angle (degrees) of the line along which this lane's notes are placed; 90 is vertical.
    double direction = 90;
    bool downScroll = false;
    // Sustain pieces of this lane are clipped at the receptor's centre line.
    bool sustainReduce = true;
    int player = 0;

    const std::string& texture() const { return texture_; }
    const std::string& set_texture(const std::string& value);

    void reloadNote();
    // Called once the receptor is in its row: rests, moves to its lane and side, takes its ID.
    void postAddedToGroup();
    void playAnim(const std::string& anim, bool force = false);
    void update(double elapsed) override;

private:
    std::string texture_;
};
