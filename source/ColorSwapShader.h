#pragma once
// Shifts a sprite's colours in hue, saturation and brightness (HSV), with an optional white
// outline around its opaque parts.
//   uTime: vec3 (hue shift in turns, saturation shift, brightness change); named so although
//          it carries no time.
//   awesomeOutline: bool.

#include <flixel/graphics/tile/FlxGraphicsShader.h>

class ColorSwapShader : public flixel::graphics::tile::FlxGraphicsShader {
public:
    ColorSwapShader();

    static const std::string& fragmentSource();

    openfl::display::ShaderParameter<float>& uTime() { return *uTime_; }
    openfl::display::ShaderParameter<bool>& awesomeOutline() { return *awesomeOutline_; }

private:
    openfl::display::ShaderParameter<float>* uTime_ = nullptr;
    openfl::display::ShaderParameter<bool>* awesomeOutline_ = nullptr;
};
