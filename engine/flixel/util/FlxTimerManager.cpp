/*
 * Keeps shared ownership of a set of timers and advances them in two passes: first each eligible
 * timer moves, then those whose loop count changed get their callback. The inManager_ flag on a
 * timer mirrors its membership in timers_, so add, remove and clear change both together. Loops
 * that run outside code walk a copy of the list, because a callback that adds or removes a timer
 * would invalidate iterators into timers_.
 */
#include <flixel/util/FlxTimerManager.h>

#include <flixel/util/FlxTimer.h>
#include <openfl/events/UncaughtErrorEvents.h>

#include <algorithm>

namespace flixel::util {

void FlxTimerManager::add(const std::shared_ptr<FlxTimer>& timer) {
    // The flag sits on the timer itself, so a duplicate is refused without a search.
    if (!timer || timer->inManager_)
        return;
    timers_.push_back(timer);
    timer->inManager_ = true;
}

void FlxTimerManager::remove(const FlxTimer* timer) {
    auto it = std::find_if(timers_.begin(), timers_.end(),
                           [&](const auto& t) { return t.get() == timer; });
    if (it == timers_.end())
        return;
    (*it)->inManager_ = false;
    // Comes last because it may release the final reference to the timer.
    timers_.erase(it);
}

void FlxTimerManager::clear() {
    for (auto& t : timers_)
        t->inManager_ = false;
    timers_.clear();
}

void FlxTimerManager::completeAll() {
    const auto snapshot = timers_;
    for (const auto& t : snapshot) {
        if (!t->active || t->finished)
            continue;
        t->loopsCounter_ = t->loops > 0 ? t->loops - 1 : t->loopsCounter_;
        t->finished = true;
        ++t->loopsCounter_;
        openfl::events::dispatchGuarded([&] { t->onLoopFinished(); });
    }
}

void FlxTimerManager::forEach(const std::function<void(FlxTimer&)>& fn) {
    const auto snapshot = timers_;
    for (const auto& t : snapshot)
        fn(*t);
}

void FlxTimerManager::update(double elapsed) {
    const auto snapshot = timers_;
    std::vector<std::shared_ptr<FlxTimer>> looped;
    for (const auto& t : snapshot) {
        if (!t->inManager_ || !t->active || t->finished || t->time < 0)
            continue;
        // Comparing the count before and after shows whether this step completed a loop.
        const int before = t->elapsedLoops();
        t->update(elapsed);
        if (before != t->elapsedLoops())
            looped.push_back(t);
    }
    // Callbacks after every timer moved, so one that starts or cancels others sees a
    // consistent set.
    for (const auto& t : looped) {
        if (!t->inManager_)
            continue;  // cancelled by an earlier callback of this step
        openfl::events::dispatchGuarded([&] { t->onLoopFinished(); });
    }
}

void FlxTimerManager::destroy() {
    clear();
    FlxBasic::destroy();
}

}  // namespace flixel::util
