#pragma once
// Holds a wave-distortion shader with its clock at 0. The owner sets the pattern, speed,
// frequency and amplitude and advances uTime through the shader's parameters.

#include "WiggleShader.h"

#include <memory>

class WiggleEffect {
public:
    WiggleEffect();

    std::shared_ptr<WiggleShader> shader;
};
