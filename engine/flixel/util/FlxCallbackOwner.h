#pragma once
// Timers and tweens that end with the object holding this owner as a member. An object that
// starts its timers and tweens through its owner may capture `this` in their callbacks: when
// the owner is destroyed (or cancelAll is called) every timer and tween it holds is cancelled
// and its callbacks are dropped, so none of them runs again.
//
//   flixel::util::FlxCallbackOwner callbacks_;   // a member
//   callbacks_.start(0.5, [this](FlxTimer&) { next(); });
//   callbacks_.own(FlxTween::tween(box, {{"alpha", 0}}, 1, {.onComplete = ...}));
//
// The owner holds them weakly: a timer or tween that ended and was let go is forgotten.

#include <flixel/util/FlxTimer.h>

#include <memory>
#include <type_traits>
#include <vector>

namespace flixel::tweens {
class FlxTween;
}

namespace flixel::util {

class FlxCallbackOwner {
public:
    FlxCallbackOwner() = default;
    ~FlxCallbackOwner() { cancelAll(); }
    FlxCallbackOwner(const FlxCallbackOwner&) = delete;
    FlxCallbackOwner& operator=(const FlxCallbackOwner&) = delete;

    // Starts a timer in the global manager (as FlxTimer::start) that ends with this owner.
    std::shared_ptr<FlxTimer> start(double time, FlxTimer::Callback onComplete = {}, int loops = 1);

    // Ties a timer or a tween made elsewhere to this owner, and hands it back.
    template <class T>
    std::shared_ptr<T> own(std::shared_ptr<T> timerOrTween) {
        if constexpr (std::is_base_of_v<FlxTimer, T>)
            ownTimer(timerOrTween);
        else
            ownTween(timerOrTween);
        return timerOrTween;
    }

    // Cancels every timer and tween held so far; the owner can be used again afterwards.
    void cancelAll();

private:
    void ownTimer(std::shared_ptr<FlxTimer> timer);
    void ownTween(std::shared_ptr<tweens::FlxTween> tween);

    std::vector<std::weak_ptr<FlxTimer>> timers_;
    std::vector<std::weak_ptr<tweens::FlxTween>> tweens_;
};

}  // namespace flixel::util
