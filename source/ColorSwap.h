#pragma once
// Recolours a sprite on the graphics card: sprite.shader = colorSwap.shader, then set the hue,
// saturation and brightness shifts.
//   hue: turns of the colour wheel (1 is a full turn, any value is valid)
//   saturation: added to the saturation (0..1 scale), the sum kept in 0..1
//   brightness: the value is multiplied by 1 + brightness

#include "ColorSwapShader.h"

#include <memory>

class ColorSwap {
public:
    ColorSwap();

    // One per holder; shared so a sprite can keep it alive.
    std::shared_ptr<ColorSwapShader> shader;

    float hue() const { return hue_; }
    float saturation() const { return saturation_; }
    float brightness() const { return brightness_; }

    // Each stores the value, writes it into its component of uTime and returns it.
    float setHue(float value);
    float setSaturation(float value);
    float setBrightness(float value);

private:
    float hue_ = 0;
    float saturation_ = 0;
    float brightness_ = 0;
};
