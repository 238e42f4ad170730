/*
 * Blends two ARGB colours channel by channel and writes the result to an optional, weakly held
 * sprite, with the top byte also setting its alpha.
 */
#include <flixel/tweens/misc/ColorTween.h>

#include <flixel/FlxSprite.h>

#include <algorithm>

namespace flixel::tweens::misc {

ColorTween::ColorTween(std::shared_ptr<FlxSprite> sprite, double duration, uint32_t fromColor,
                       uint32_t toColor, TweenOptions options,
                       std::weak_ptr<FlxTweenManager> manager)
    : FlxTween(duration, std::move(options), std::move(manager)),
      startColor(fromColor),
      endColor(toColor),
      color(fromColor),
      sprite_(sprite) {}

uint32_t ColorTween::interpolate(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0;
    for (int shift = 0; shift < 32; shift += 8) {
        // Doubles let a falling channel give a negative difference, which unsigned arithmetic
        // would wrap.
        const double ca = (a >> shift) & 0xFF, cb = (b >> shift) & 0xFF;
        // From 0 to 255, t = 0.5 gives 127.5, cut to 127; an overshooting t = 1.1 gives 280,
        // clamped to 255 so it cannot spill into the next channel.
        const int channel = std::clamp(int((cb - ca) * t + ca), 0, 255);
        out |= uint32_t(channel) << shift;
    }
    return out;
}

bool ColorTween::isTweenOf(const void* objectKey,
                           const std::vector<std::string>& fieldPaths) const {
    return sprite_.matches(objectKey, fieldPaths, "color");
}

void ColorTween::apply() {
    color = interpolate(startColor, endColor, scale);
    if (auto sprite = sprite_.lock()) {
        sprite->color = color;
        // A colour with a zero top byte, such as 0x00FF0000, makes the sprite fully transparent.
        sprite->alpha = double((color >> 24) & 0xFF) / 255.0;
    }
}

bool ColorTween::targetAlive() const {
    return sprite_.alive();
}

}  // namespace flixel::tweens::misc
