#pragma once
// Tweens named numeric properties of one object (see TweenProperties.h for the names).

#include <flixel/tweens/FlxTween.h>

#include <memory>
#include <string>
#include <vector>

namespace flixel::tweens::misc {

class VarTween : public FlxTween {
public:
    // Throws haxe::Exception for a null object or a name the object's registry lacks.
    VarTween(TweenTarget target, const TweenValues& values, double duration, TweenOptions options,
             std::weak_ptr<FlxTweenManager> manager);

    bool isTweenOf(const void* objectKey,
                   const std::vector<std::string>& fieldPaths) const override;

protected:
    void begin() override;
    void apply() override;
    bool targetAlive() const override;

private:
    struct Field {
        std::string name;
        double start = 0, target = 0;
        BoundProperty property;
    };
    const void* key_;
    std::weak_ptr<const void> owner_;
    bool owned_;
    std::vector<Field> fields_;
};

}  // namespace flixel::tweens::misc
