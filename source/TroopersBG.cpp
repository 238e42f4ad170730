/*
 * Moves a running soldier by song time and switches him to his shot animation once strumTime has
 * passed. The constructor picks the look; update() then derives x from Conductor::songPosition
 * every frame, so no speed builds up between frames.
 */
#include "TroopersBG.h"

#include "ClientPrefs.h"
#include "Conductor.h"
#include "Paths.h"

#include <flixel/FlxG.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <flixel/math/FlxRandom.h>
#include <process/ProcessReset.h>

#include <process/ProcessReset.h>
#include <cmath>
#include <string>

std::vector<Dynamic> TroopersBG::animationNotes;

BVP_PROCESS_RESET(TroopersBG, [] { TroopersBG::animationNotes.clear(); });

TroopersBG::TroopersBG(double x, double y, bool facingRight)
    : flixel::FlxSprite(x, y), goingRight(facingRight) {
    setFrames(Paths::sparrowFrames("trooperKilled1"));
    animation.addByPrefix("run", "trooper running", 24, true);
    const int shot = flixel::FlxG::random.int_(1, 2);
    animation.addByPrefix("shot", "Trooper Shot " + std::to_string(shot), 24, false);
    animation.play("run");
    // Runners made together start out of step.
    if (auto run = animation.curAnim; run && run->numFrames() > 0)
        run->setCurFrame(flixel::FlxG::random.int_(0, run->numFrames() - 1));
    antialiasing = ClientPrefs::globalAntialiasing;
    updateHitbox();
    // The hitbox call before this makes width the frame's width; the one after it fits the hitbox
    // to the reduced size.
    setGraphicSize(std::floor(0.8 * width));
    updateHitbox();
}

void TroopersBG::update(double elapsed) {
    flixel::FlxSprite::update(elapsed);
    const double w = flixel::FlxG::width;
    const double t = Conductor::songPosition;

    visible = x > -0.5 * w && x < 1.2 * w;

    if (animation.name() == "run") {
        // Negative before the shot: 1000 ms early at 0.7 leaves the runner 700 pixels short of his
        // end point.
        const double speed = (t - strumTime) * fortSpeed;
        x = goingRight ? 0.02 * w - endingOffset + speed : 0.74 * w + endingOffset - speed;
    } else if (animation.finished()) {
        kill();
    }

    // Reached every frame after strumTime; without forcing, a shot already playing carries on.
    if (t > strumTime) {
        animation.play("shot");
        if (goingRight)
            offset.set(300, 200);
    }
}
