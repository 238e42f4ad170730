#pragma once
// Runs a set of tweens: a plugin of the game (FlxG::plugins), ticked once per step before the
// state, also under a sub-state. FlxTween::globalManager is the one every FlxTween::tween,
// num, color and angle call uses; it is cleared when the state switches, so no callback of a
// destroyed state fires. `active` false freezes every tween in it (a state's pause) until it
// is set again. Managers are made with std::make_shared.
//
// A step moves every running tween, then ends the passes that reached their end, in the order
// the tweens were started: onComplete, then what the tween's type says (ONESHOT leaves the
// manager, PERSIST stops in it, LOOPING and PINGPONG start their next pass). An exception from
// a tween or one of its callbacks reaches the uncaught-error listeners once, and the other
// tweens of the step still run.

#include <flixel/FlxBasic.h>
#include <flixel/tweens/TweenOptions.h>
#include <flixel/tweens/TweenProperties.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace flixel {
class FlxSprite;
}

namespace flixel::tweens {

class FlxTween;
namespace misc {
class VarTween;
class NumTween;
class ColorTween;
class AngleTween;
}  // namespace misc

class FlxTweenManager : public FlxBasic, public std::enable_shared_from_this<FlxTweenManager> {
public:
    FlxTweenManager() = default;
    ~FlxTweenManager() override;

    // Tweens the named properties of object from their values when the tween begins (after
    // its start delay) to the given ones. An unknown name or a null object throws.
    template <class T>
    std::shared_ptr<misc::VarTween> tween(const std::shared_ptr<T>& object,
                                          const TweenValues& values, double duration = 1,
                                          TweenOptions options = {}) {
        return tween(targetOf(object), values, duration, std::move(options));
    }
    template <class T>
    std::shared_ptr<misc::VarTween> tween(T* object, const TweenValues& values, double duration = 1,
                                          TweenOptions options = {}) {
        return tween(targetOf(object), values, duration, std::move(options));
    }
    std::shared_ptr<misc::VarTween> tween(TweenTarget target, const TweenValues& values,
                                          double duration = 1, TweenOptions options = {});

    // A number from `from` to `to`, handed to tweenFunction at each step.
    std::shared_ptr<misc::NumTween> num(double from, double to, double duration = 1,
                                        TweenOptions options = {},
                                        std::function<void(double)> tweenFunction = {});
    // Each ARGB channel from fromColor to toColor; a sprite (may be null) gets the colour and
    // the alpha channel as its alpha at every step.
    std::shared_ptr<misc::ColorTween> color(const std::shared_ptr<FlxSprite>& sprite,
                                            double duration, uint32_t fromColor, uint32_t toColor,
                                            TweenOptions options = {});
    // A sprite's angle (sprite may be null) from fromAngle to toAngle, in degrees.
    std::shared_ptr<misc::AngleTween> angle(const std::shared_ptr<FlxSprite>& sprite,
                                            double fromAngle, double toAngle, double duration = 1,
                                            TweenOptions options = {});

    // Cancels every tween of object (only those changing one of fieldPaths when given; colour
    // tweens answer to "color", angle tweens to "angle"). Nothing calls back.
    template <class T>
    void cancelTweensOf(const T* object, const std::vector<std::string>& fieldPaths = {}) {
        cancelTweensOfKey(tweenIdentityOf(object), fieldPaths);
    }
    template <class T>
    void cancelTweensOf(const std::shared_ptr<T>& object,
                        const std::vector<std::string>& fieldPaths = {}) {
        cancelTweensOfKey(tweenIdentityOf(object.get()), fieldPaths);
    }
    void cancelTweensOfKey(const void* key, const std::vector<std::string>& fieldPaths);

    // Adds a tween made elsewhere (start() does this); a tween is in one manager at a time.
    void add(const std::shared_ptr<FlxTween>& tween);
    void remove(const FlxTween* tween);
    // Forgets every tween: none calls back again, and their callbacks are released.
    void clear();
    // Takes every active tween that is not LOOPING or PINGPONG to its end at once, with its
    // onComplete.
    void completeAll();
    void forEach(const std::function<void(FlxTween&)>& fn);
    int size() const { return int(tweens_.size()); }

    void update(double elapsed) override;
    void destroy() override;

private:
    std::vector<std::shared_ptr<FlxTween>> tweens_;
};

}  // namespace flixel::tweens
