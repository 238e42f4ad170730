/*
 * Splits one drawing into two half dances and alternates between them on each call of dance.
 */
#include "BackgroundDancer.h"

#include "ClientPrefs.h"
#include "CoolUtil.h"
#include "Paths.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

BackgroundDancer::BackgroundDancer(double x, double y) : flixel::FlxSprite(x, y) {
    setFrames(Paths::sparrowFrames("coach/coachDancer"));
    // Frames 0 to 14 are the left half, 15 to 29 the right.
    animation.addByIndices("danceLeft", "bg dancer sketch PINK", CoolUtil::numberArray(15), "", 24,
                           false);
    animation.addByIndices("danceRight", "bg dancer sketch PINK", CoolUtil::numberArray(30, 15), "",
                           24, false);
    animation.play("danceLeft");
    antialiasing = ClientPrefs::globalAntialiasing;
}

void BackgroundDancer::dance() {
    // Starts false, so the first call goes right, after the left dance the constructor plays.
    danceDir = !danceDir;
    animation.play(danceDir ? "danceRight" : "danceLeft", true);
}
