/*
 * Answers the glow for stages without the pieces: warns in the log and makes nothing.
 */
#include "stages/Stage.h"

#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>

void Stage::harborGlowPrepare() {
    flixel::FlxG::log.warn("Harbor Glow needs the harbor stage's street and window: skipped");
}
