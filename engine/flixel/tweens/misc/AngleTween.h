#pragma once
// An angle in degrees from `startAngle` to `endAngle`; a sprite, when given, gets it as its
// `angle`.

#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/misc/TweenedSprite.h>

#include <memory>

namespace flixel::tweens::misc {

class AngleTween : public FlxTween {
public:
    AngleTween(std::shared_ptr<FlxSprite> sprite, double fromAngle, double toAngle, double duration,
               TweenOptions options, std::weak_ptr<FlxTweenManager> manager);

    double startAngle, endAngle;
    double angle;  // the current angle

    bool isTweenOf(const void* objectKey,
                   const std::vector<std::string>& fieldPaths) const override;

protected:
    void apply() override;
    bool targetAlive() const override;

private:
    TweenedSprite sprite_;
};

}  // namespace flixel::tweens::misc
