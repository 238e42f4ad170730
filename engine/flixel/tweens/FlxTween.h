#pragma once
// A change over time, run by a manager (FlxTween::globalManager unless another is given).
//
//   FlxTween::tween(sprite, {{"alpha", 0}, {"y", 20}}, 0.4,
//                   {.ease = FlxEase::quartInOut, .startDelay = 0.3,
//                    .onComplete = [](FlxTween&) { ... }});
//   FlxTween::num(0, 1, 2, {}, [&](double v) { volume = v; });
//   FlxTween::color(bg, 1, bg->color, 0xFF9271FD);
//   FlxTween::cancelTweensOf(sprite);
//
// A tween starts when it is made. Each pass waits its delay (startDelay before the first,
// loopDelay before later ones), then runs for `duration` seconds: `scale` is the eased share
// of the pass (reversed when running backward) and the target follows it; the pass ends
// exactly on the end values. Property tweens read their start values when the first pass
// begins, so a delayed tween starts from whatever an earlier one left. A tween whose shared
// object is gone stops without calling back.

#include <flixel/tweens/FlxEase.h>
#include <flixel/tweens/FlxTweenManager.h>
#include <flixel/tweens/TweenOptions.h>
#include <flixel/tweens/TweenProperties.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace flixel::util {
class FlxCallbackOwner;
}

namespace flixel::tweens {

class FlxTween : public std::enable_shared_from_this<FlxTween> {
public:
    static std::shared_ptr<FlxTweenManager> globalManager;

    // ---- making tweens in the global manager (see FlxTweenManager for each)
    template <class T>
    static std::shared_ptr<misc::VarTween> tween(const std::shared_ptr<T>& object,
                                                 const TweenValues& values, double duration = 1,
                                                 TweenOptions options = {}) {
        return globalManager->tween(object, values, duration, std::move(options));
    }
    template <class T>
    static std::shared_ptr<misc::VarTween> tween(T* object, const TweenValues& values,
                                                 double duration = 1, TweenOptions options = {}) {
        return globalManager->tween(object, values, duration, std::move(options));
    }
    static std::shared_ptr<misc::NumTween> num(double from, double to, double duration = 1,
                                               TweenOptions options = {},
                                               std::function<void(double)> tweenFunction = {});
    static std::shared_ptr<misc::ColorTween> color(const std::shared_ptr<FlxSprite>& sprite,
                                                   double duration, uint32_t fromColor,
                                                   uint32_t toColor, TweenOptions options = {});
    static std::shared_ptr<misc::AngleTween> angle(const std::shared_ptr<FlxSprite>& sprite,
                                                   double fromAngle, double toAngle,
                                                   double duration = 1, TweenOptions options = {});
    template <class T>
    static void cancelTweensOf(const T* object, const std::vector<std::string>& fieldPaths = {}) {
        globalManager->cancelTweensOf(object, fieldPaths);
    }
    template <class T>
    static void cancelTweensOf(const std::shared_ptr<T>& object,
                               const std::vector<std::string>& fieldPaths = {}) {
        globalManager->cancelTweensOf(object, fieldPaths);
    }

    virtual ~FlxTween() = default;
    FlxTween(const FlxTween&) = delete;
    FlxTween& operator=(const FlxTween&) = delete;

    // ---- state
    bool active = false;    // false: frozen where it is (set it again to go on)
    bool finished = false;  // the last pass ended (ONESHOT, PERSIST), or cancelled
    double scale = 0;       // eased share of the current pass; 1 - that when backward
    double duration = 0;    // seconds per pass

    // ---- options (may be changed while it runs)
    FlxTweenType type = FlxTweenType::ONESHOT;
    EaseFunction ease;
    double startDelay = 0, loopDelay = 0;
    TweenCallback onStart, onUpdate, onComplete;

    // Linear share of the current pass that has passed, 0..1; setting it moves the clock.
    double percent() const;
    void setPercent(double value);
    // Passes completed since start().
    int executions() const { return executions_; }
    bool backward() const { return backward_; }

    // (Re)starts from the beginning, with startDelay, in its manager.
    std::shared_ptr<FlxTween> start();
    // Stops for good without completing, and leaves the manager.
    void cancel();

    FlxTweenManager* manager() const { return manager_.lock().get(); }
    // Whether this tween changes the object of that identity (tweenIdentityOf) and, when
    // fieldPaths is not empty, one of those properties.
    virtual bool isTweenOf(const void* objectKey, const std::vector<std::string>& fieldPaths) const;

protected:
    FlxTween(double duration, TweenOptions options, std::weak_ptr<FlxTweenManager> manager);

    // Reads what the tween starts from, when its first pass begins.
    virtual void begin() {}
    // Moves the target to `scale`.
    virtual void apply() = 0;
    // False once the object it changes is gone.
    virtual bool targetAlive() const { return true; }
    // Drops every callback (the manager was cleared), so nothing they hold stays alive.
    virtual void releaseCallbacks();

private:
    friend class FlxTweenManager;
    friend class util::FlxCallbackOwner;  // drops the callbacks of the tweens it cancels

    double currentDelay() const { return executions_ > 0 ? loopDelay : startDelay; }
    // One step of the clock (the manager calls it); sets `finished` at the end of a pass.
    void step(double elapsed);
    // Ends a pass: onComplete, then what the type says.
    void finishPass();
    // Jumps to the end of the pass (completeAll).
    void jumpToEnd();
    // Leaves the manager without a callback (the target is gone).
    void stopQuietly();

    std::weak_ptr<FlxTweenManager> manager_;
    bool inManager_ = false;
    double secondsSinceStart_ = 0;
    int executions_ = 0;
    bool backward_ = false;
    bool begun_ = false;       // begin() ran since start()
    bool running_ = false;     // the current pass is past its delay (onStart called)
    uint64_t generation_ = 0;  // counts start()s, so a callback that restarts is noticed
};

}  // namespace flixel::tweens

// The kinds of tween the factories above return, so that callers reach their members.
#include <flixel/tweens/misc/AngleTween.h>
#include <flixel/tweens/misc/ColorTween.h>
#include <flixel/tweens/misc/NumTween.h>
#include <flixel/tweens/misc/VarTween.h>
