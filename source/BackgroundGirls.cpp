#include "BackgroundGirls.h"

#include "CoolUtil.h"
#include "Paths.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

BackgroundGirls::BackgroundGirls(double x, double y) : flixel::FlxSprite(x, y) {
    // Pixel art: keeps the sprite's default smoothing rather than the player's setting.
    setFrames(Paths::sparrowFrames("retro/bgFreaks"));
    swapDanceType();
    animation.play("danceLeft");
}

void BackgroundGirls::swapDanceType() {
    isPissed = !isPissed;
    // Frame 14 of each drawing sits between the two moves and is never shown.
    const char* prefix = isPissed ? "BG fangirls dissuaded" : "BG girls group";
    animation.addByIndices("danceLeft", prefix, CoolUtil::numberArray(14), "", 24, false);
    animation.addByIndices("danceRight", prefix, CoolUtil::numberArray(30, 15), "", 24, false);
    dance();
}

void BackgroundGirls::dance() {
    danceDir = !danceDir;
    animation.play(danceDir ? "danceRight" : "danceLeft", true);
}
