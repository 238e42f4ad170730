/*
 * Tweens several named properties of one object at once. The constructor resolves each name to a
 * bound getter and setter, begin() reads the start values, and apply() writes the interpolated
 * ones, so begin() has to run before the first apply().
 */
#include <flixel/tweens/misc/VarTween.h>

#include <haxe/Exception.h>

#include <algorithm>
#include <cmath>

namespace flixel::tweens::misc {

VarTween::VarTween(TweenTarget target, const TweenValues& values, double duration,
                   TweenOptions options, std::weak_ptr<FlxTweenManager> manager)
    : FlxTween(duration, std::move(options), std::move(manager)),
      key_(target.key),
      owner_(std::move(target.owner)),
      owned_(target.owned) {
    // An owned target can have an address and still be expired, for example an aliasing shared_ptr
    // made from an empty owner.
    if (!key_ || !target.property || (owned_ && owner_.expired()))
        throw haxe::Exception("FlxTween.tween: cannot tween the properties of a null object");
    fields_.reserve(values.size());
    for (const auto& [name, value] : values) {
        auto property = target.property(name);
        if (!property) {
            throw haxe::Exception("FlxTween.tween: " + target.className +
                                  " has no tweenable property \"" + name + "\"");
        }
        // The start of 0 is a placeholder until begin() reads the property, so changes made to the
        // object before then count.
        fields_.push_back(Field{name, 0, value, std::move(*property)});
    }
}

bool VarTween::isTweenOf(const void* objectKey, const std::vector<std::string>& fieldPaths) const {
    if (objectKey != key_)
        return false;
    if (fieldPaths.empty())
        return true;
    // One shared name is enough to match the whole tween: a tween of x and y is matched by a
    // cancel for x alone.
    return std::any_of(fields_.begin(), fields_.end(), [&](const Field& f) {
        return std::find(fieldPaths.begin(), fieldPaths.end(), f.name) != fieldPaths.end();
    });
}

void VarTween::begin() {
    // The bound accessors use a raw pointer, so this lock keeps a shared owner alive until the
    // loop ends. An unowned target has nothing to lock and goes on.
    const auto hold = owner_.lock();
    if (owned_ && !hold)
        return;
    for (auto& f : fields_)
        f.start = f.property.get();
}

void VarTween::apply() {
    const auto hold = owner_.lock();
    if (owned_ && !hold)
        return;
    // lerp lands exactly on both ends, and runs past them for the eases that overshoot.
    for (auto& f : fields_)
        f.property.set(std::lerp(f.start, f.target, scale));
}

bool VarTween::targetAlive() const {
    return !owned_ || !owner_.expired();
}

}  // namespace flixel::tweens::misc
