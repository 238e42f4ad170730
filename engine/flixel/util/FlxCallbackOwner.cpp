/*
 * Keeps weak references to timers and tweens so that cancelAll can stop those still alive; a list
 * is pruned whenever a non-null entry is added, so it doesn't grow with ended ones.
 */
#include <flixel/util/FlxCallbackOwner.h>

#include <flixel/tweens/FlxTween.h>

#include <utility>

namespace flixel::util {

namespace {
template <class T>
void forgetEnded(std::vector<std::weak_ptr<T>>& list) {
    std::erase_if(list, [](const std::weak_ptr<T>& held) { return held.expired(); });
}
}  // namespace

std::shared_ptr<FlxTimer> FlxCallbackOwner::start(double time, FlxTimer::Callback onComplete,
                                                  int loops) {
    auto timer = std::make_shared<FlxTimer>();
    // Registered before it starts, so the timer is already covered by cancelAll when its clock
    // begins.
    ownTimer(timer);
    return timer->start(time, std::move(onComplete), loops);
}

void FlxCallbackOwner::ownTimer(std::shared_ptr<FlxTimer> timer) {
    if (!timer)
        return;
    forgetEnded(timers_);
    timers_.push_back(timer);
}

void FlxCallbackOwner::ownTween(std::shared_ptr<tweens::FlxTween> tween) {
    if (!tween)
        return;
    forgetEnded(tweens_);
    tweens_.push_back(tween);
}

void FlxCallbackOwner::cancelAll() {
    // Taken first: a cancelled timer or tween may let go of the last object holding another.
    auto timers = std::exchange(timers_, {});
    auto tweens = std::exchange(tweens_, {});
    for (const auto& held : timers) {
        if (auto timer = held.lock()) {
            timer->cancel();
            // cancel leaves onComplete set, and FlxTimer::onLoopFinished would still call it;
            // clearing it also frees whatever the callback captured.
            timer->onComplete = nullptr;
        }
    }
    for (const auto& held : tweens) {
        if (auto tween = held.lock()) {
            tween->cancel();
            tween->releaseCallbacks();
        }
    }
}

}  // namespace flixel::util
