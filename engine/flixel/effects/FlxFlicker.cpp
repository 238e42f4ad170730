/*
 * Blinks objects by toggling their visibility from a repeating timer. flicker registers a new
 * instance in a static map keyed by the object's address and starts its timer; each timer loop
 * enters tick, which toggles and, on the last loop, sets the final visibility, unregisters and
 * reports completion. The map owns the flickers, while a flicker holds its object weakly, so
 * blinking does not keep the object alive.
 */
#include "FlxFlicker.h"

#include <flixel/FlxBasic.h>
#include <flixel/util/FlxTimer.h>
#include <process/ProcessReset.h>

#include <cmath>
#include <map>

namespace flixel::effects {

namespace {

std::map<const FlxBasic*, std::shared_ptr<FlxFlicker>>& running() {
    static std::map<const FlxBasic*, std::shared_ptr<FlxFlicker>> flickers;
    return flickers;
}

}  // namespace

std::shared_ptr<FlxFlicker> FlxFlicker::flicker(const std::shared_ptr<FlxBasic>& object,
                                                double duration, double interval,
                                                bool endVisibility, bool forceRestart,
                                                Callback completionCallback,
                                                Callback progressCallback) {
    if (!object)
        return nullptr;
    if (isFlickering(object.get())) {
        if (!forceRestart)
            return running()[object.get()];
        stopFlickering(object.get());
    }
    auto flicker = std::make_shared<FlxFlicker>();
    flicker->duration = duration;
    flicker->interval = interval > 0 ? interval : 0.04;
    flicker->endVisibility = endVisibility;
    flicker->completionCallback = std::move(completionCallback);
    flicker->progressCallback = std::move(progressCallback);
    flicker->object_ = object;
    flicker->key_ = object.get();
    running()[object.get()] = flicker;
    // At least one toggle, so a flicker always ends through its last loop.
    const int loops = std::max(1, int(duration / flicker->interval));
    // The flicker owns the timer and the timer owns this function, so a shared pointer here would
    // form a cycle and neither would be freed.
    std::weak_ptr<FlxFlicker> weak = flicker;
    flicker->timer_ = std::make_shared<util::FlxTimer>();
    // The loop count drops the fraction: a duration of 0.5 with an interval of 0.2 gives 2 loops
    // and ends after 0.4 s.
    flicker->timer_->start(
        flicker->interval,
        [weak](util::FlxTimer& timer) {
            if (auto self = weak.lock())
                self->tick(timer);
        },
        loops);
    return flicker;
}

bool FlxFlicker::isFlickering(const FlxBasic* object) {
    auto found = running().find(object);
    if (found == running().end())
        return false;
    // An entry whose object died belongs to no one, even if a new object took its address.
    if (found->second->object_.lock().get() != object) {
        running().erase(found);
        return false;
    }
    return true;
}

void FlxFlicker::stopFlickering(const FlxBasic* object) {
    auto found = running().find(object);
    if (found != running().end())
        found->second->stop();
}

void FlxFlicker::stopAll() {
    // Objects keep whatever visibility they have at this moment, and no completion callback runs.
    running().clear();
}

void FlxFlicker::stop() {
    if (timer_)
        timer_->cancel();
    // Shown whatever endVisibility says; that setting counts only when the flicker runs its full
    // time.
    if (auto target = object_.lock())
        target->visible = true;
    // Comes last, because erasing the map entry may drop the last reference to this flicker.
    release();
}

void FlxFlicker::tick(util::FlxTimer& timer) {
    auto target = object_.lock();
    if (!target) {
        timer.cancel();
        release();
        return;
    }
    target->visible = !target->visible;
    if (progressCallback)
        progressCallback(*this);
    if (timer.loopsLeft() > 0)
        return;
    // Overrides the last toggle, so the result does not depend on whether the number of loops was
    // odd or even.
    target->visible = endVisibility;
    // Kept alive through the callback, which may start a new flicker on the same object.
    auto self = running()[key_];
    // Unregistered before the callback, so isFlickering is already false there and a new flicker
    // on the object is not taken for a restart.
    release();
    if (completionCallback)
        completionCallback(*this);
}

void FlxFlicker::release() {
    auto found = running().find(key_);
    // A newer flicker may hold the entry for the same object by now, and that one must stay.
    if (found != running().end() && found->second.get() == this)
        running().erase(found);
}

}  // namespace flixel::effects

BVP_PROCESS_RESET(FlxFlicker, [] { flixel::effects::FlxFlicker::stopAll(); });
