/*
 * Creates the shader and gives uTime its single starting value.
 */
#include "WiggleEffect.h"

WiggleEffect::WiggleEffect() : shader(std::make_shared<WiggleShader>()) {
    shader->uTime().value = {0.0f};
}
