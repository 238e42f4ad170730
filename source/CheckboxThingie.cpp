/*
 * Drives four clips as a small state machine: set_daValue starts a moving clip, and the finish
 * callback swaps it for the matching resting clip. Each change of clip sets its own drawing offset
 * along with it.
 */
#include "CheckboxThingie.h"

#include "ClientPrefs.h"
#include "Paths.h"

#include <flixel/graphics/frames/FlxAtlasFrames.h>

namespace {}  // namespace

CheckboxThingie::CheckboxThingie(double x, double y, bool checked) : flixel::FlxSprite(x, y) {
    setFrames(Paths::sparrowFrames("checkboxanim"));
    animation.addByPrefix("unchecked", "checkbox0", 24, false);
    animation.addByPrefix("unchecking", "checkbox anim reverse", 24, false);
    // The trailing 0 keeps this prefix from also matching the "checkbox anim reverse" frames.
    animation.addByPrefix("checking", "checkbox anim0", 24, false);
    animation.addByPrefix("checked", "checkbox finish", 24, false);
    antialiasing = ClientPrefs::globalAntialiasing;
    setGraphicSize(int(width * 0.9));
    updateHitbox();

    // Called by hand to start in a resting pose without showing the move. It follows updateHitbox,
    // which sets the offset itself and would overwrite the pose's. The set_daValue call below then
    // finds the right clip and just stores the value.
    animationFinished(checked ? "checking" : "unchecking");
    animation.finishCallback = [this](const std::string& name) { animationFinished(name); };
    set_daValue(checked);
}

bool CheckboxThingie::set_daValue(bool check) {
    const std::string current = animation.name();
    if (check) {
        if (current != "checked" && current != "checking") {
            animation.play("checking", true);
            offset.set(34, 25);
        }
    } else if (current != "unchecked" && current != "unchecking") {
        animation.play("unchecking", true);
        offset.set(25, 28);
    }
    daValue_ = check;
    return check;
}

void CheckboxThingie::animationFinished(const std::string& name) {
    if (name == "checking") {
        animation.play("checked", true);
        offset.set(3, 12);
    } else if (name == "unchecking") {
        animation.play("unchecked", true);
        offset.set(0, 2);
    }
}

void CheckboxThingie::update(double elapsed) {
    if (sprTracker) {
        // The tracked position is copied before the base update, so the box follows its row in the
        // same frame.
        setPosition(sprTracker->x - 130 + offsetX, sprTracker->y + 30 + offsetY);
        if (copyAlpha)
            alpha = sprTracker->alpha;
    }
    flixel::FlxSprite::update(elapsed);
}
