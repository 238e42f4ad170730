/*
 * Shows health as one still frame of a paused animation, set to frame 5 (health 1) at the start
 * and moved by signal() afterwards.
 */
#include "HealthSign.h"

#include "ClientPrefs.h"
#include "Paths.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

#include <algorithm>
#include <cmath>

HealthSign::HealthSign(double x, double y) : flixel::FlxSprite(x, y) {
    setFrames(Paths::sparrowFrames("bar_up"));
    animation.addByPrefix("signal", "up_bar", 0, false, false, ClientPrefs::downScroll);
    animation.play("signal");
    animation.pause();
    if (animation.curAnim)
        animation.curAnim->setCurFrame(5);
}

void HealthSign::signal(double value) {
    if (!animation.curAnim)
        return;
    // Below zero health the emptiest sign is the honest picture.
    const double frame = std::trunc(value * 5);
    // Health 1.37 gives 6.85 and so frame 6. The upper cap keeps the conversion to int within
    // range.
    animation.curAnim->setCurFrame(frame < 0 ? 0 : int(std::min(frame, 1e6)));
}
