/*
 * Keeps each colour shift both as a plain number and as one component of the shader's uTime, so
 * every setter updates the two together.
 */
#include "ColorSwap.h"

ColorSwap::ColorSwap() : shader(std::make_shared<ColorSwapShader>()) {}

namespace {
float writeComponent(ColorSwapShader& shader, std::size_t component, float value) {
    std::vector<float>& values = shader.uTime().value;
    // With two values and component 2, this grows the array to three first, keeping the existing
    // entries.
    if (values.size() <= component)
        values.resize(3, 0.0f);
    values[component] = value;
    return value;
}
}  // namespace

float ColorSwap::setHue(float value) {
    hue_ = value;
    return writeComponent(*shader, 0, hue_);
}

float ColorSwap::setSaturation(float value) {
    saturation_ = value;
    return writeComponent(*shader, 1, saturation_);
}

float ColorSwap::setBrightness(float value) {
    brightness_ = value;
    return writeComponent(*shader, 2, brightness_);
}
