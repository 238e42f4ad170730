/*
 * Supplies the GLSL text that the base constructor receives, then confirms that the built shader
 * exposes the five uniforms the header's accessors look up by name.
 */
#include "WiggleShader.h"

#include <stdexcept>

const std::string& WiggleShader::fragmentSource() {
    // The EFFECT_TYPE numbers repeat the header's constants, so both lists change together. In the
    // flag pattern both sines read the unmoved pt, because x and y are added only in the return;
    // the order of those two lines does not matter.
    static const std::string text = R"(#pragma header

uniform float uTime;

const int EFFECT_TYPE_DREAMY = 0;
const int EFFECT_TYPE_WAVY = 1;
const int EFFECT_TYPE_HEAT_WAVE_HORIZONTAL = 2;
const int EFFECT_TYPE_HEAT_WAVE_VERTICAL = 3;
const int EFFECT_TYPE_FLAG = 4;

uniform int effectType;
uniform float uSpeed;
uniform float uFrequency;
uniform float uWaveAmplitude;

vec2 sineWave(vec2 pt)
{
	float x = 0.0;
	float y = 0.0;
	float t = uTime * uSpeed;

	if (effectType == EFFECT_TYPE_DREAMY)
	{
		pt.x = pt.x + sin(pt.y * uFrequency + t) * uWaveAmplitude;
	}
	else if (effectType == EFFECT_TYPE_WAVY)
	{
		pt.y = pt.y + sin(pt.x * uFrequency + t) * uWaveAmplitude;
	}
	else if (effectType == EFFECT_TYPE_HEAT_WAVE_HORIZONTAL)
	{
		x = sin(pt.x * uFrequency + t) * uWaveAmplitude;
	}
	else if (effectType == EFFECT_TYPE_HEAT_WAVE_VERTICAL)
	{
		y = sin(pt.y * uFrequency + t) * uWaveAmplitude;
	}
	else if (effectType == EFFECT_TYPE_FLAG)
	{
		y = sin(pt.y * uFrequency + 10.0 * pt.x + uTime * uSpeed) * uWaveAmplitude;
		x = sin(pt.x * uFrequency + 5.0 * pt.y + uTime * uSpeed) * uWaveAmplitude;
	}

	return vec2(pt.x + x, pt.y + y);
}

void main()
{
	vec2 uv = sineWave(openfl_TextureCoordv);
	gl_FragColor = texture2D(bitmap, uv);
}
)";
    return text;
}

WiggleShader::WiggleShader() : FlxGraphicsShader(fragmentSource()) {
    // The accessors dereference these lookups without a check, so a uniform renamed in the text
    // must stop construction here.
    for (const char* name : {"uTime", "uSpeed", "uFrequency", "uWaveAmplitude"})
        if (!data.floatParameter(name))
            throw std::logic_error("wiggle program lost its uniforms");
    if (!data.intParameter("effectType"))
        throw std::logic_error("wiggle program lost its uniforms");
}
