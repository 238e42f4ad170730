#pragma once
// Moves the texture coordinate each pixel samples by sine waves, in one of five patterns.
// The sample is the plain texel at the moved coordinate: the sprite's alpha and colour
// transform are not applied.
//   uTime (float, seconds, advanced by the owner), effectType (int, a pattern below),
//   uSpeed, uFrequency (waves per unit of texture coordinate), uWaveAmplitude (displacement in
//   texture-coordinate units).

#include <flixel/graphics/tile/FlxGraphicsShader.h>

class WiggleShader : public flixel::graphics::tile::FlxGraphicsShader {
public:
    static constexpr int EFFECT_TYPE_DREAMY = 0;
    static constexpr int EFFECT_TYPE_WAVY = 1;
    static constexpr int EFFECT_TYPE_HEAT_WAVE_HORIZONTAL = 2;
    static constexpr int EFFECT_TYPE_HEAT_WAVE_VERTICAL = 3;
    static constexpr int EFFECT_TYPE_FLAG = 4;

    WiggleShader();

    static const std::string& fragmentSource();

    openfl::display::ShaderParameter<float>& uTime() { return *data.floatParameter("uTime"); }
    openfl::display::ShaderParameter<int>& effectType() { return *data.intParameter("effectType"); }
    openfl::display::ShaderParameter<float>& uSpeed() { return *data.floatParameter("uSpeed"); }
    openfl::display::ShaderParameter<float>& uFrequency() {
        return *data.floatParameter("uFrequency");
    }
    openfl::display::ShaderParameter<float>& uWaveAmplitude() {
        return *data.floatParameter("uWaveAmplitude");
    }
};
