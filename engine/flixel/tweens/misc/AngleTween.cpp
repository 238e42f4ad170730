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
      sprite_(sprite),
      hasSprite_(sprite != nullptr),
      key_(tweenIdentityOf(sprite.get())) {}

bool AngleTween::isTweenOf(const void* objectKey,
                           const std::vector<std::string>& fieldPaths) const {
    return hasSprite_ && objectKey == key_ &&
           (fieldPaths.empty() ||
            std::find(fieldPaths.begin(), fieldPaths.end(), "angle") != fieldPaths.end());
}

void AngleTween::apply() {
    angle = std::lerp(startAngle, endAngle, scale);
    if (!hasSprite_)
        return;
    if (auto sprite = sprite_.lock())
        sprite->angle = angle;
}

bool AngleTween::targetAlive() const {
    return !hasSprite_ || !sprite_.expired();
}

}  // namespace flixel::tweens::misc
