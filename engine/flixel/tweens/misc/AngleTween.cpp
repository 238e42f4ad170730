/*
 * Interpolates an angle and copies it into an optional, weakly held sprite, while TweenedSprite
 * decides whether a cancel matches and whether the target is still alive.
 */
#include <flixel/tweens/misc/AngleTween.h>

#include <flixel/FlxSprite.h>

#include <algorithm>
#include <cmath>

namespace flixel::tweens::misc {

AngleTween::AngleTween(std::shared_ptr<FlxSprite> sprite, double fromAngle, double toAngle,
                       double duration, TweenOptions options,
                       std::weak_ptr<FlxTweenManager> manager)
    : FlxTween(duration, std::move(options), std::move(manager)),
      startAngle(fromAngle),
      endAngle(toAngle),
      angle(fromAngle),
      sprite_(sprite) {}

bool AngleTween::isTweenOf(const void* objectKey,
                           const std::vector<std::string>& fieldPaths) const {
    return sprite_.matches(objectKey, fieldPaths, "angle");
}

void AngleTween::apply() {
    // The result is kept even without a sprite, so the angle can be read from the tween itself. A
    // scale above 1 runs past endAngle.
    angle = std::lerp(startAngle, endAngle, scale);
    if (auto sprite = sprite_.lock())
        sprite->angle = angle;
}

bool AngleTween::targetAlive() const {
    return sprite_.alive();
}

}  // namespace flixel::tweens::misc
