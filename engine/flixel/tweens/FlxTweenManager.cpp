/*
 * Owns the running tweens and drives them in the order they were added. The factory methods build
 * a tween and call its start(), which comes back through add(); from then on update() steps it
 * until it is removed. Loops that may run callbacks walk a copy of the list and test inManager_
 * again before acting, because a callback can cancel, start or clear tweens at any point. The
 * manager holds strong references while tweens refer back weakly, so neither keeps the other alive
 * in a cycle.
 */
#include <flixel/tweens/FlxTweenManager.h>

#include <flixel/tweens/FlxTween.h>
#include <openfl/events/UncaughtErrorEvents.h>

#include <algorithm>
#include <stdexcept>

namespace flixel::tweens {

namespace {
std::weak_ptr<FlxTweenManager> selfOf(FlxTweenManager& manager) {
    auto self = manager.weak_from_this();
    // Expired when no shared_ptr owns the manager, as with one on the stack. Its tweens could then
    // never find it again.
    if (self.expired())
        throw std::logic_error("FlxTweenManager: make managers with std::make_shared");
    return self;
}

// completeAll() leaves these out, since finishPass() would only begin another pass.
bool loops(FlxTweenType type) {
    return hasFlag(type, FlxTweenType::LOOPING) || hasFlag(type, FlxTweenType::PINGPONG);
}
}  // namespace

std::shared_ptr<misc::VarTween> FlxTweenManager::tween(TweenTarget target,
                                                       const TweenValues& values, double duration,
                                                       TweenOptions options) {
    auto t = std::make_shared<misc::VarTween>(std::move(target), values, duration,
                                              std::move(options), selfOf(*this));
    // Called after construction because start() needs the tween to be owned by a shared_ptr
    // already. The caller may drop the returned pointer; the list keeps the tween running.
    t->start();
    return t;
}

std::shared_ptr<misc::NumTween> FlxTweenManager::num(double from, double to, double duration,
                                                     TweenOptions options,
                                                     std::function<void(double)> tweenFunction) {
    auto t = std::make_shared<misc::NumTween>(from, to, duration, std::move(options),
                                              std::move(tweenFunction), selfOf(*this));
    t->start();
    return t;
}

std::shared_ptr<misc::ColorTween> FlxTweenManager::color(const std::shared_ptr<FlxSprite>& sprite,
                                                         double duration, uint32_t fromColor,
                                                         uint32_t toColor, TweenOptions options) {
    auto t = std::make_shared<misc::ColorTween>(sprite, duration, fromColor, toColor,
                                                std::move(options), selfOf(*this));
    t->start();
    return t;
}

std::shared_ptr<misc::AngleTween> FlxTweenManager::angle(const std::shared_ptr<FlxSprite>& sprite,
                                                         double fromAngle, double toAngle,
                                                         double duration, TweenOptions options) {
    auto t = std::make_shared<misc::AngleTween>(sprite, fromAngle, toAngle, duration,
                                                std::move(options), selfOf(*this));
    t->start();
    return t;
}

void FlxTweenManager::cancelTweensOfKey(const void* key,
                                        const std::vector<std::string>& fieldPaths) {
    if (!key)
        return;
    // cancel() erases from tweens_, which would invalidate iterators into it. The copy also keeps
    // the tweens alive during the loop.
    const auto snapshot = tweens_;
    for (const auto& t : snapshot) {
        if (t->inManager_ && t->isTweenOf(key, fieldPaths))
            t->cancel();
    }
}

void FlxTweenManager::add(const std::shared_ptr<FlxTween>& tween) {
    // A tween listed in another manager is refused as well; it has to leave that one first.
    if (!tween || tween->inManager_)
        return;
    // Rebinds the tween, so a later cancel() or restart reaches this manager even if it was built
    // for another.
    tween->manager_ = selfOf(*this);
    tween->inManager_ = true;
    tweens_.push_back(tween);
}

// Changes only membership: `active` and `finished` are left to the caller. Erasing may destroy the
// tween, so the flag is cleared first and a caller that goes on using it needs its own reference.
void FlxTweenManager::remove(const FlxTween* tween) {
    auto it = std::find_if(tweens_.begin(), tweens_.end(),
                           [&](const auto& t) { return t.get() == tween; });
    if (it == tweens_.end())
        return;
    (*it)->inManager_ = false;
    tweens_.erase(it);
}

void FlxTweenManager::clear() {
    // The list is emptied before any callback is released, so destructors of captured objects that
    // reach this manager find no half-cleared entries.
    auto old = std::move(tweens_);
    tweens_.clear();
    for (const auto& t : old) {
        // Makes an update() or step() already under way skip the tween, as both test this flag.
        t->inManager_ = false;
        t->active = false;
        t->releaseCallbacks();
    }
}

void FlxTweenManager::completeAll() {
    const auto snapshot = tweens_;
    for (const auto& t : snapshot) {
        // Paused tweens and PERSIST tweens at rest are left alone. Membership is tested per tween
        // because an earlier onComplete may have cancelled this one.
        if (!t->inManager_ || !t->active || t->finished || loops(t->type))
            continue;
        if (!t->targetAlive()) {
            t->stopQuietly();
            continue;
        }
        openfl::events::dispatchGuarded([&] { t->jumpToEnd(); });
        // Runs right after each jump, unlike in update(), so a callback here can see later tweens
        // not yet at their ends. Tweens it starts are not in the snapshot and are not completed.
        t->finishPass();
    }
}

void FlxTweenManager::forEach(const std::function<void(FlxTween&)>& fn) {
    // Lets fn add or cancel tweens. One that is removed midway is still visited, as are paused and
    // finished ones.
    const auto snapshot = tweens_;
    for (const auto& t : snapshot)
        fn(*t);
}

void FlxTweenManager::update(double elapsed) {
    if (!active || !exists)
        return;
    // Tweens started by a callback during this update are not in the copy, so they take their
    // first step in the next one.
    const auto snapshot = tweens_;
    std::vector<std::shared_ptr<FlxTween>> ended;
    for (const auto& t : snapshot) {
        if (!t->inManager_ || !t->active || t->finished)
            continue;
        if (!t->targetAlive()) {
            t->stopQuietly();
            continue;
        }
        openfl::events::dispatchGuarded([&] { t->step(elapsed); });
        // step() sets `finished` before it calls back, so a throwing onUpdate does not keep the
        // pass from ending. A tween cancelled during its step lands here too and is dropped below.
        if (t->finished)
            ended.push_back(t);
    }
    // Passes end after every tween moved, so a callback that starts or cancels tweens sees
    // this step's values everywhere.
    for (const auto& t : ended) {
        // An earlier onComplete may have cancelled this tween, which clears inManager_, or
        // restarted it, which clears `finished`.
        if (t->inManager_ && t->finished)
            t->finishPass();
    }
}

void FlxTweenManager::destroy() {
    clear();
    FlxBasic::destroy();
}

// Tweens held elsewhere outlive the manager. With the flag left set, add() on another manager
// would refuse them.
FlxTweenManager::~FlxTweenManager() {
    for (const auto& t : tweens_)
        t->inManager_ = false;
}

}  // namespace flixel::tweens
