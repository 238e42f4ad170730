/*
 * Interpolates a plain number by the base class's scale, stores it and hands it to an optional
 * callback.
 */
#include <flixel/tweens/misc/NumTween.h>

#include <cmath>

namespace flixel::tweens::misc {

NumTween::NumTween(double from, double to, double duration, TweenOptions options,
                   std::function<void(double)> tweenFunction,
                   std::weak_ptr<FlxTweenManager> manager)
    : FlxTween(duration, std::move(options), std::move(manager)),
      startValue(from),
      endValue(to),
      value(from),
      tweenFunction(std::move(tweenFunction)) {}

void NumTween::apply() {
    value = std::lerp(startValue, endValue, scale);
    if (tweenFunction) {
        auto fn = tweenFunction;  // it may clear the manager, which releases the member
        fn(value);
    }
}

// Dropping the callback also frees whatever it captured. When this happens during apply(), the
// local copy there keeps the running function alive until it returns.
void NumTween::releaseCallbacks() {
    FlxTween::releaseCallbacks();
    tweenFunction = nullptr;
}

}  // namespace flixel::tweens::misc
