#pragma once
// A number from `startValue` to `endValue`; tweenFunction gets each new value.

#include <flixel/tweens/FlxTween.h>

#include <functional>
#include <memory>

namespace flixel::tweens::misc {

class NumTween : public FlxTween {
public:
    NumTween(double from, double to, double duration, TweenOptions options,
             std::function<void(double)> tweenFunction, std::weak_ptr<FlxTweenManager> manager);

    double startValue, endValue;
    double value;
    std::function<void(double)> tweenFunction;

protected:
    void apply() override;
    void releaseCallbacks() override;
};

}  // namespace flixel::tweens::misc
