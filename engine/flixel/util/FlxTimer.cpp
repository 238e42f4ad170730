/*
 * Counts elapsed time into loops in update, while the callback waits for onLoopFinished, so
 * several loops passed in one update lead to one call.
 */
#include <flixel/util/FlxTimer.h>

#include <flixel/util/FlxTimerManager.h>

#include <cmath>
#include <cstdlib>

namespace flixel::util {

std::shared_ptr<FlxTimerManager> FlxTimer::globalManager = std::make_shared<FlxTimerManager>();

FlxTimer::FlxTimer(std::shared_ptr<FlxTimerManager> manager)
    : manager_(manager ? std::move(manager) : globalManager) {}

std::shared_ptr<FlxTimer> FlxTimer::start(double t, Callback callback, int n) {
    // Throws std::bad_weak_ptr unless a shared_ptr owns the timer.
    auto self = shared_from_this();
    if (manager_ && !inManager_)
        manager_->add(self);
    active = true;
    finished = false;
    time = std::abs(t);
    loops = std::abs(n);
    onComplete = std::move(callback);
    timeCounter_ = 0;
    loopsCounter_ = 0;
    return self;
}

std::shared_ptr<FlxTimer> FlxTimer::reset(double newTime) {
    if (newTime < 0)
        newTime = time;
    return start(newTime, onComplete, loops);
}

void FlxTimer::cancel() {
    finished = true;
    active = false;
    if (manager_ && inManager_)
        manager_->remove(this);
}

void FlxTimer::update(double elapsed) {
    timeCounter_ += elapsed;
    while (timeCounter_ >= time && active && !finished) {
        // Carries the remainder over: time 0.5 with 1.2 elapsed counts two loops and leaves 0.2.
        timeCounter_ -= time;
        ++loopsCounter_;
        if (loops > 0 && loopsCounter_ >= loops)
            finished = true;
        if (time <= 0)
            break;  // a zero-length timer fires once per step
    }
}

void FlxTimer::onLoopFinished() {
    auto keep = shared_from_this();
    // Cancelled before the callback runs, so a callback that calls start or reset keeps its new
    // run.
    if (finished)
        cancel();
    if (onComplete) {
        // Copied because the callback may replace onComplete while it is running.
        auto callback = onComplete;
        callback(*this);
    }
}

}  // namespace flixel::util
