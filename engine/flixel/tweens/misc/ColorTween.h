#pragma once
// An ARGB colour from startColor to endColor, each channel moved on its own (truncated to a
// whole value, kept in 0..255). A sprite, when given, gets the colour as its `color` (its tint
// reads the RGB part) and the alpha channel as its `alpha`.

#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/misc/TweenedSprite.h>

#include <cstdint>
#include <memory>

namespace flixel::tweens::misc {

class ColorTween : public FlxTween {
public:
    ColorTween(std::shared_ptr<FlxSprite> sprite, double duration, uint32_t fromColor,
               uint32_t toColor, TweenOptions options, std::weak_ptr<FlxTweenManager> manager);

    uint32_t startColor, endColor;
    uint32_t color;  // the current colour

    // Each channel of a moved the share t towards the same channel of b.
    static uint32_t interpolate(uint32_t a, uint32_t b, double t);

    bool isTweenOf(const void* objectKey,
                   const std::vector<std::string>& fieldPaths) const override;

protected:
    void apply() override;
    bool targetAlive() const override;

private:
    TweenedSprite sprite_;
};

}  // namespace flixel::tweens::misc
