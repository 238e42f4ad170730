/*
 * Keeps the clock of a single tween and decides what happens when a pass ends. start() resets the
 * state and joins the manager, which then calls step() to move the clock, work out `scale` and let
 * the subclass apply it. When step() leaves `finished` set, the manager calls finishPass() later
 * in the same update, and the type decides whether the tween loops, rests or leaves. Callbacks may
 * cancel or restart the tween, so inManager_ and generation_ are checked again after those that
 * have further work behind them.
 */
#include <flixel/tweens/FlxTween.h>

#include <openfl/events/UncaughtErrorEvents.h>

#include <algorithm>

namespace flixel::tweens {

namespace {
// A fixed step adds up to a duration only to within rounding (sixty steps of 1/60 fall short
// of 1 by an ulp), so the end of a pass and of a delay is allowed this much slack.
constexpr double END_SLACK = 1e-9;
}  // namespace

// Made with make_shared because the manager hands out weak references to itself and throws when no
// shared_ptr owns it.
std::shared_ptr<FlxTweenManager> FlxTween::globalManager = std::make_shared<FlxTweenManager>();

// Negative durations and delays become 0. The tween does not register itself here, since
// shared_from_this() works only once a shared_ptr owns it; start() does that.
FlxTween::FlxTween(double duration, TweenOptions options, std::weak_ptr<FlxTweenManager> manager)
    : duration(std::max(0.0, duration)),
      type(options.type),
      ease(std::move(options.ease)),
      startDelay(std::max(0.0, options.startDelay)),
      loopDelay(std::max(0.0, options.loopDelay)),
      onStart(std::move(options.onStart)),
      onUpdate(std::move(options.onUpdate)),
      onComplete(std::move(options.onComplete)),
      manager_(std::move(manager)) {}

std::shared_ptr<misc::NumTween> FlxTween::num(double from, double to, double duration,
                                              TweenOptions options,
                                              std::function<void(double)> tweenFunction) {
    return globalManager->num(from, to, duration, std::move(options), std::move(tweenFunction));
}

std::shared_ptr<misc::ColorTween> FlxTween::color(const std::shared_ptr<FlxSprite>& sprite,
                                                  double duration, uint32_t fromColor,
                                                  uint32_t toColor, TweenOptions options) {
    return globalManager->color(sprite, duration, fromColor, toColor, std::move(options));
}

std::shared_ptr<misc::AngleTween> FlxTween::angle(const std::shared_ptr<FlxSprite>& sprite,
                                                  double fromAngle, double toAngle, double duration,
                                                  TweenOptions options) {
    return globalManager->angle(sprite, fromAngle, toAngle, duration, std::move(options));
}

double FlxTween::percent() const {
    // Also the answer for a cancelled tween, wherever it stopped.
    if (finished)
        return 1;
    const double t = secondsSinceStart_ - currentDelay();
    // Avoids dividing by zero: a tween without length is at 0 during its delay and at 1 after it.
    if (duration <= 0)
        return t >= -END_SLACK ? 1 : 0;
    return std::clamp(t / duration, 0.0, 1.0);
}

void FlxTween::setPercent(double value) {
    // Skips any delay left: with a delay of 0.3 and a duration of 2, 0.25 sets the clock to 0.8.
    // The target does not move until the next step.
    secondsSinceStart_ = currentDelay() + duration * std::clamp(value, 0.0, 1.0);
}

std::shared_ptr<FlxTween> FlxTween::start() {
    auto self = shared_from_this();
    // Lets finishPass() notice a restart made inside onComplete.
    ++generation_;
    secondsSinceStart_ = 0;
    executions_ = 0;
    backward_ = hasFlag(type, FlxTweenType::BACKWARD);
    begun_ = false;
    running_ = false;
    finished = false;
    active = true;
    scale = backward_ ? 1 : 0;
    // A PERSIST tween that ended is still listed and keeps its place; one that was cancelled or
    // ran out has to be added again.
    if (!inManager_) {
        if (auto m = manager_.lock())
            m->add(self);
    }
    return self;
}

void FlxTween::cancel() {
    // The manager's list may hold the last reference, so this one keeps the tween alive until the
    // function returns.
    auto keep = weak_from_this().lock();
    active = false;
    finished = true;
    if (inManager_) {
        if (auto m = manager_.lock())
            m->remove(this);
    }
}

bool FlxTween::isTweenOf(const void*, const std::vector<std::string>&) const {
    return false;
}

void FlxTween::step(double elapsed) {
    secondsSinceStart_ += elapsed;
    const double t = secondsSinceStart_ - currentDelay();
    if (t < -END_SLACK)
        return;  // still in its delay
    // Runs once per start(), not per pass, so later passes reuse the start values read here.
    if (!begun_) {
        begun_ = true;
        begin();
    }
    // True at once for a zero duration, which also keeps the division below from running.
    const bool done = t >= duration - END_SLACK;
    // The last step does not ask the ease, so even a custom ease that misses 1 ends on the target.
    double eased = 1;
    if (!done) {
        const double linear = std::clamp(t / duration, 0.0, 1.0);
        eased = ease ? ease(linear) : linear;
    }
    // For example, a duration of 2 with t = 1 and quadIn gives 0.25, or 0.75 when backward.
    scale = backward_ ? 1 - eased : eased;
    finished = done;
    if (!running_) {
        running_ = true;
        if (onStart) {
            // The callback may replace or release onStart, so a copy is run; destroying a
            // std::function during its own call is undefined. onUpdate and onComplete are treated
            // alike.
            auto callback = onStart;
            callback(*this);
            if (!inManager_)
                return;  // cancelled by the callback (or its owner went): nothing more runs
        }
    }
    apply();
    if (onUpdate) {
        auto callback = onUpdate;
        callback(*this);
    }
}

void FlxTween::finishPass() {
    auto keep = weak_from_this().lock();
    // Must be read before executions_ goes up, because currentDelay() then switches from
    // startDelay to loopDelay. With a delay of 0.5 and a duration of 1, a clock of 1.52 carries
    // 0.02 over.
    const double passLength = currentDelay() + duration;
    ++executions_;
    const auto generation = generation_;
    if (onComplete) {
        auto callback = onComplete;
        openfl::events::dispatchGuarded([&] { callback(*this); });
    }
    if (generation != generation_ || !inManager_)
        return;  // the callback restarted or cancelled it
    if (hasFlag(type, FlxTweenType::LOOPING) || hasFlag(type, FlxTweenType::PINGPONG)) {
        if (hasFlag(type, FlxTweenType::PINGPONG))
            backward_ = !backward_;
        // The time past the end of the pass counts towards the next one, at most one pass.
        secondsSinceStart_ = std::clamp(secondsSinceStart_ - passLength, 0.0, loopDelay + duration);
        // Makes onStart fire again once the next pass is past its delay.
        running_ = false;
        finished = false;
    } else if (hasFlag(type, FlxTweenType::PERSIST)) {
        // Stays listed with `finished` set, so updates skip it until start() is called.
        active = false;
    } else {
        active = false;
        if (auto m = manager_.lock())
            m->remove(this);
    }
}

void FlxTween::jumpToEnd() {
    // A tween still in its delay has not read its start values, and apply() may depend on them.
    if (!begun_) {
        begun_ = true;
        begin();
    }
    secondsSinceStart_ = currentDelay() + duration;
    // Marks the pass as begun without calling onStart; onUpdate is not called either.
    running_ = true;
    scale = backward_ ? 0 : 1;
    finished = true;
    apply();
}

void FlxTween::stopQuietly() {
    auto keep = weak_from_this().lock();
    active = false;
    finished = true;
    if (auto m = manager_.lock())
        m->remove(this);
}

void FlxTween::releaseCallbacks() {
    // Captured objects are freed with the callbacks, which also breaks a cycle when a callback
    // holds its own tween.
    onStart = nullptr;
    onUpdate = nullptr;
    onComplete = nullptr;
}

}  // namespace flixel::tweens
