#pragma once
// The numeric properties a tween may change, by name, one registry per class.
//
// A class makes its properties tweenable with one function found by argument-dependent lookup,
// declared beside the class (in its namespace) and returning its registry:
//
//   const flixel::tweens::TweenProperties<PlayState>& tweenProperties(const PlayState*);
//
//   const flixel::tweens::TweenProperties<PlayState>& tweenProperties(const PlayState*) {
//       static const auto registry = [] {
//           flixel::tweens::TweenProperties<PlayState> r("PlayState");
//           r.add("songSpeed", [](const PlayState& s) { return s.songSpeed; },
//                 [](PlayState& s, double v) { s.set_songSpeed(v); });
//           return r;
//       }();
//       return registry;
//   }
//
// A class without one uses the registry of its nearest base that has one (overload resolution
// prefers the most derived base), so every sprite class tweens x, y, alpha, scale.x, ... as
// FlxSprite does. A registry can take over a base's names with inherit().
//
// Engine registries (names):
//   FlxObject  x y width height angle scrollFactor.x scrollFactor.y velocity.x velocity.y
//   FlxSprite  those of FlxObject, alpha (kept in 0..1), scale.x scale.y offset.x offset.y
//              origin.x origin.y
//   FlxCamera  x y zoom alpha (kept in 0..1) scroll.x scroll.y
//   FlxPoint   x y
//   FlxSound   volume time (ms, through its seek) pitch pan

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace flixel {
class FlxObject;
class FlxSprite;
class FlxCamera;
namespace math {
struct FlxPoint;
}
namespace sound {
class FlxSound;
}
}  // namespace flixel

namespace flixel::tweens {

template <class T>
class TweenProperties {
public:
    using Class = T;
    using Getter = std::function<double(const T&)>;
    using Setter = std::function<void(T&, double)>;
    struct Accessor {
        Getter get;
        Setter set;
    };

    // className names the class in error messages.
    explicit TweenProperties(std::string className) : className_(std::move(className)) {}

    TweenProperties& add(std::string name, Getter get, Setter set) {
        own_[std::move(name)] = Accessor{std::move(get), std::move(set)};
        return *this;
    }
    // A plain field, read and written as it is.
    TweenProperties& add(std::string name, double T::*field) {
        return add(
            std::move(name), [field](const T& o) { return o.*field; },
            [field](T& o, double v) { o.*field = v; });
    }
    // The names of a base class's registry become names of this one (own names win).
    template <class Base>
    TweenProperties& inherit(const TweenProperties<Base>& base) {
        static_assert(std::is_base_of_v<Base, T>, "inherit from a base class's registry");
        bases_.push_back([&base](std::string_view name) -> std::optional<Accessor> {
            auto a = base.find(name);
            if (!a)
                return std::nullopt;
            return Accessor{[g = std::move(a->get)](const T& o) { return g(o); },
                            [s = std::move(a->set)](T& o, double v) { s(o, v); }};
        });
        return *this;
    }

    std::optional<Accessor> find(std::string_view name) const {
        if (auto it = own_.find(name); it != own_.end())
            return it->second;
        for (const auto& base : bases_) {
            if (auto a = base(name))
                return a;
        }
        return std::nullopt;
    }

    const std::string& className() const { return className_; }

private:
    std::string className_;
    std::map<std::string, Accessor, std::less<>> own_;
    std::vector<std::function<std::optional<Accessor>(std::string_view)>> bases_;
};

// One property bound to one object.
struct BoundProperty {
    std::function<double()> get;
    std::function<void(double)> set;
};

// What a property tween works on, with the object's type erased: its identity (for
// cancelTweensOf), its owner when it is shared (the tween stops once the owner is gone), and
// its properties by name.
struct TweenTarget {
    const void* key = nullptr;
    std::weak_ptr<const void> owner;
    bool owned = false;
    std::string className;
    std::function<std::optional<BoundProperty>(std::string_view)> property;
};

// The address that identifies an object whatever base-class pointer reaches it.
template <class T>
const void* tweenIdentityOf(const T* object) {
    if constexpr (std::is_polymorphic_v<T>)
        return object ? dynamic_cast<const void*>(object) : nullptr;
    else
        return object;
}

// Engine registries (see the table above).
}  // namespace flixel::tweens

namespace flixel {
const tweens::TweenProperties<FlxObject>& tweenProperties(const FlxObject*);
const tweens::TweenProperties<FlxSprite>& tweenProperties(const FlxSprite*);
const tweens::TweenProperties<FlxCamera>& tweenProperties(const FlxCamera*);
}  // namespace flixel
namespace flixel::math {
const tweens::TweenProperties<FlxPoint>& tweenProperties(const FlxPoint*);
}  // namespace flixel::math
namespace flixel::sound {
const tweens::TweenProperties<FlxSound>& tweenProperties(const FlxSound*);
}  // namespace flixel::sound

namespace flixel::tweens {

namespace detail {
template <class T>
TweenTarget bindTarget(T* object) {
    static_assert(!std::is_const_v<T>, "a tween writes to its object");
    const auto& registry = tweenProperties(static_cast<const T*>(object));
    using Class = typename std::remove_cvref_t<decltype(registry)>::Class;
    Class* base = object;
    TweenTarget target;
    target.key = tweenIdentityOf(object);
    target.className = registry.className();
    target.property = [&registry, base](std::string_view name) -> std::optional<BoundProperty> {
        auto a = registry.find(name);
        if (!a)
            return std::nullopt;
        return BoundProperty{[base, g = std::move(a->get)] { return g(*base); },
                             [base, s = std::move(a->set)](double v) { s(*base, v); }};
    };
    return target;
}
}  // namespace detail

// A shared object: the tween holds it weakly and stops when it is gone. A member of a shared
// object is reached through the aliasing constructor: std::shared_ptr<FlxPoint>(sprite,
// &sprite->scale).
template <class T>
TweenTarget targetOf(const std::shared_ptr<T>& object) {
    TweenTarget target = detail::bindTarget(object.get());
    target.owner = object;
    target.owned = true;
    return target;
}

// An object the caller keeps alive for as long as the tween runs (a state's own member: the
// global manager is cleared before a state is destroyed), or whose destroy cancels its tweens.
template <class T>
TweenTarget targetOf(T* object) {
    return detail::bindTarget(object);
}

}  // namespace flixel::tweens
