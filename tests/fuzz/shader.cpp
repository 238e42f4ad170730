// Shader texts given to the run-time shader (fragment text, then after a NUL byte the vertex
// text): its uniforms, attributes and samplers found, and each set by name.

#include "fuzz/support/FuzzSupport.h"

#include <flixel/addons/display/FlxRuntimeShader.h>

#include <optional>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    fuzz::setUpProcess();
    const fuzz::Halves texts = fuzz::splitAtNul(data, size);
    flixel::addons::display::FlxRuntimeShader shader(
        texts.first, texts.found ? std::optional<std::string>(texts.second) : std::nullopt);
    for (const auto& p : shader.paramFloat)
        shader.setFloat(p->name, 0.5f);
    for (const auto& p : shader.paramInt)
        shader.setInt(p->name, 1);
    for (const auto& p : shader.paramBool)
        shader.setBool(p->name, true);
    shader.programFragmentText();
    shader.programVertexText();
    return 0;
}
