/*
 * Supplies the fragment program behind the colour shifts and binds its two uniforms. The
 * constructor hands the text to the base class, then looks the uniforms up by name in data and
 * gives them neutral starting values.
 */
#include "ColorSwapShader.h"

#include <stdexcept>

// The colour is read premultiplied; hue and saturation do not depend on alpha and the value
// scales with it, so the adjustment gives the same picture as on straight colour.
const std::string& ColorSwapShader::fragmentSource() {
    // Built on the first call and kept, so the returned reference stays valid. A brightness shift
    // of 0.5 turns a value of 0.4 into 0.6, and -1 gives black. With the outline on, a pixel of
    // alpha 0.5 or less turns opaque white if a sample three texels left, right, up or down has
    // any alpha.
    static const std::string text = R"(#pragma header

uniform vec3 uTime;
uniform bool awesomeOutline;

// Branchless RGB <-> HSV, every component in 0..1.
vec3 rgb2hsv(vec3 c)
{
	vec4 K = vec4(0.0, -1.0 / 3.0, 2.0 / 3.0, -1.0);
	vec4 p = mix(vec4(c.bg, K.wz), vec4(c.gb, K.xy), step(c.b, c.g));
	vec4 q = mix(vec4(p.xyw, c.r), vec4(c.r, p.yzx), step(p.x, c.r));

	float d = q.x - min(q.w, q.y);
	float e = 1.0e-10;
	return vec3(abs(q.z + (q.w - q.y) / (6.0 * d + e)), d / (q.x + e), q.x);
}

vec3 hsv2rgb(vec3 c)
{
	vec4 K = vec4(1.0, 2.0 / 3.0, 1.0 / 3.0, 3.0);
	vec3 p = abs(fract(c.xxx + K.xyz) * 6.0 - K.www);
	return c.z * mix(K.xxx, clamp(p - K.xxx, 0.0, 1.0), c.y);
}

void main()
{
	vec4 color = flixel_texture2D(bitmap, openfl_TextureCoordv);

	vec3 hsv = rgb2hsv(color.rgb);
	hsv.x = hsv.x + uTime.x;
	hsv.y = clamp(hsv.y + uTime.y, 0.0, 1.0);
	hsv.z = hsv.z * (1.0 + uTime.z);
	color = vec4(hsv2rgb(hsv), color.a);

	if (awesomeOutline && color.a <= 0.5)
	{
		vec2 reach = vec2(3.0 / openfl_TextureSize.x, 3.0 / openfl_TextureSize.y);
		if (flixel_texture2D(bitmap, vec2(openfl_TextureCoordv.x + reach.x, openfl_TextureCoordv.y)).a != 0.0
			|| flixel_texture2D(bitmap, vec2(openfl_TextureCoordv.x - reach.x, openfl_TextureCoordv.y)).a != 0.0
			|| flixel_texture2D(bitmap, vec2(openfl_TextureCoordv.x, openfl_TextureCoordv.y + reach.y)).a != 0.0
			|| flixel_texture2D(bitmap, vec2(openfl_TextureCoordv.x, openfl_TextureCoordv.y - reach.y)).a != 0.0)
		{
			color = vec4(1.0, 1.0, 1.0, 1.0);
		}
	}

	gl_FragColor = color;
}
)";
    return text;
}

ColorSwapShader::ColorSwapShader() : FlxGraphicsShader(fragmentSource()) {
    uTime_ = data.floatParameter("uTime");
    awesomeOutline_ = data.boolParameter("awesomeOutline");
    // The names must match the uniforms declared in the text; a mismatch stops construction here,
    // before either handle is dereferenced.
    if (!uTime_ || !awesomeOutline_)
        throw std::logic_error("colour swap program lost its uniforms");
    // Zero shifts leave the picture's colours as they are.
    uTime_->value = {0.0f, 0.0f, 0.0f};
    awesomeOutline_->value = {false};
}
