/*
 * Chooses the artwork once in the constructor, then copies the tracked sprite's state on each
 * update; with no tracker the sprite keeps its own position and look.
 */
#include "AttachedSprite.h"

#include "ClientPrefs.h"
#include "Paths.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

AttachedSprite::AttachedSprite(const std::optional<std::string>& file,
                               const std::optional<std::string>& anim,
                               const std::optional<std::string>& library, bool loop) {
    // An anim without a file matches neither branch and loads nothing.
    if (anim && file) {
        setFrames(Paths::sparrowFrames(*file, library));
        animation.addByPrefix("idle", *anim, 24, loop);
        animation.play("idle");
    } else if (file) {
        loadGraphic(Paths::returnGraphic(*file));
    }
    scrollFactor.set(0, 0);
    antialiasing = ClientPrefs::globalAntialiasing;
}

void AttachedSprite::update(double elapsed) {
    flixel::FlxSprite::update(elapsed);
    if (!sprTracker)
        return;
    setPosition(sprTracker->x + xAdd, sprTracker->y + yAdd);
    scrollFactor.set(sprTracker->scrollFactor.x, sprTracker->scrollFactor.y);
    if (copyAngle)
        angle = sprTracker->angle + angleAdd;
    // Computed afresh from the tracker, so the factor does not build up: 0.5 times 0.6 stays 0.3.
    if (copyAlpha)
        alpha = sprTracker->alpha * alphaMult;
    if (copyVisible)
        visible = sprTracker->visible;
}
