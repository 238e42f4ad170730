/*
 * Builds one registry of tweenable numbers each for FlxObject, FlxSprite, FlxCamera, FlxPoint and
 * FlxSound, pairing a name with a getter and a setter. bindTarget() in the header picks a registry
 * by overload resolution on the object's pointer type, looks names up in it and binds the
 * accessors it finds to one object. Each registry is built on the first call of its function and
 * shared by later callers. The pointer argument only selects the overload and is not read.
 */
#include <flixel/tweens/TweenProperties.h>

#include <flixel/FlxCamera.h>
#include <flixel/FlxObject.h>
#include <flixel/FlxSprite.h>
#include <flixel/math/FlxPoint.h>
#include <flixel/sound/FlxSound.h>

#include <algorithm>

namespace flixel {

using tweens::TweenProperties;

const TweenProperties<FlxObject>& tweenProperties(const FlxObject*) {
    // Initialised once, on the first call, even when threads race for it. It has to be static: the
    // function returns a reference, and both bindTarget() and inherit() keep that reference in
    // lambdas that outlive the call.
    static const auto registry = [] {
        TweenProperties<FlxObject> r("FlxObject");
        // A member pointer works for a double held directly in the object. It cannot reach a field
        // inside a member, so scrollFactor.x and the other dotted names need a getter and a setter
        // lambda.
        r.add("x", &FlxObject::x)
            .add("y", &FlxObject::y)
            .add("width", &FlxObject::width)
            .add("height", &FlxObject::height)
            .add("angle", &FlxObject::angle)
            .add(
                "scrollFactor.x", [](const FlxObject& o) { return o.scrollFactor.x; },
                [](FlxObject& o, double v) { o.scrollFactor.x = v; })
            .add(
                "scrollFactor.y", [](const FlxObject& o) { return o.scrollFactor.y; },
                [](FlxObject& o, double v) { o.scrollFactor.y = v; })
            .add(
                "velocity.x", [](const FlxObject& o) { return o.velocity.x; },
                [](FlxObject& o, double v) { o.velocity.x = v; })
            .add(
                "velocity.y", [](const FlxObject& o) { return o.velocity.y; },
                [](FlxObject& o, double v) { o.velocity.y = v; });
        return r;
    }();
    return registry;
}

const TweenProperties<FlxSprite>& tweenProperties(const FlxSprite*) {
    static const auto registry = [] {
        TweenProperties<FlxSprite> r("FlxSprite");
        // The null pointer is cast only to choose the FlxObject overload. Names are not copied:
        // find("x") misses among the sprite's own names and then asks the FlxObject registry,
        // while a name added below wins over the same name there.
        r.inherit(tweenProperties(static_cast<const FlxObject*>(nullptr)));
        // A sprite's alpha stays in 0..1 however far a tween aims (a fade "to -0.4" rests
        // at 0, and the next tween starts from there).
        r.add(
             "alpha", [](const FlxSprite& s) { return s.alpha; },
             [](FlxSprite& s, double v) { s.alpha = std::clamp(v, 0.0, 1.0); })
            .add(
                "scale.x", [](const FlxSprite& s) { return s.scale.x; },
                [](FlxSprite& s, double v) { s.scale.x = v; })
            .add(
                "scale.y", [](const FlxSprite& s) { return s.scale.y; },
                [](FlxSprite& s, double v) { s.scale.y = v; })
            .add(
                "offset.x", [](const FlxSprite& s) { return s.offset.x; },
                [](FlxSprite& s, double v) { s.offset.x = v; })
            .add(
                "offset.y", [](const FlxSprite& s) { return s.offset.y; },
                [](FlxSprite& s, double v) { s.offset.y = v; })
            .add(
                "origin.x", [](const FlxSprite& s) { return s.origin.x; },
                [](FlxSprite& s, double v) { s.origin.x = v; })
            .add(
                "origin.y", [](const FlxSprite& s) { return s.origin.y; },
                [](FlxSprite& s, double v) { s.origin.y = v; });
        return r;
    }();
    return registry;
}

const TweenProperties<FlxCamera>& tweenProperties(const FlxCamera*) {
    static const auto registry = [] {
        TweenProperties<FlxCamera> r("FlxCamera");
        // Cameras inherit no other registry, so these six names are the whole set. Alpha is
        // clamped on write: an overshooting ease that reaches 1.1 stores 1.
        r.add("x", &FlxCamera::x)
            .add("y", &FlxCamera::y)
            .add("zoom", &FlxCamera::zoom)
            .add(
                "alpha", [](const FlxCamera& c) { return c.alpha; },
                [](FlxCamera& c, double v) { c.alpha = std::clamp(v, 0.0, 1.0); })
            .add(
                "scroll.x", [](const FlxCamera& c) { return c.scroll.x; },
                [](FlxCamera& c, double v) { c.scroll.x = v; })
            .add(
                "scroll.y", [](const FlxCamera& c) { return c.scroll.y; },
                [](FlxCamera& c, double v) { c.scroll.y = v; });
        return r;
    }();
    return registry;
}

}  // namespace flixel

namespace flixel::math {

// Has to sit in flixel::math, where argument-dependent lookup finds it from the FlxPoint pointer
// type.
const tweens::TweenProperties<FlxPoint>& tweenProperties(const FlxPoint*) {
    static const auto registry = [] {
        tweens::TweenProperties<FlxPoint> r("FlxPoint");
        r.add("x", &FlxPoint::x).add("y", &FlxPoint::y);
        return r;
    }();
    return registry;
}

}  // namespace flixel::math

namespace flixel::sound {

const tweens::TweenProperties<FlxSound>& tweenProperties(const FlxSound*) {
    static const auto registry = [] {
        tweens::TweenProperties<FlxSound> r("FlxSound");
        // These names go through the sound's own getters and setters, so each tween step has the
        // full effect of a setter call.
        r.add(
             "volume", [](const FlxSound& s) { return s.volume(); },
             [](FlxSound& s, double v) { s.setVolume(v); })
            .add(
                "time", [](const FlxSound& s) { return s.time(); },
                [](FlxSound& s, double v) { s.setTime(v); })
            .add(
                "pitch", [](const FlxSound& s) { return s.pitch(); },
                [](FlxSound& s, double v) { s.setPitch(v); })
            .add(
                "pan", [](const FlxSound& s) { return s.pan(); },
                [](FlxSound& s, double v) { s.setPan(v); });
        return r;
    }();
    return registry;
}

}  // namespace flixel::sound
