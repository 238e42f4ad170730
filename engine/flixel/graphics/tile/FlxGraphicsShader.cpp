/*
 * Supplies the shader texts for sprites and joins them to those of GraphicsShader. The vertex
 * program writes the alpha and colour values that flixel_texture2D reads for each pixel, so custom
 * sources have to keep both sides matched.
 */
#include "FlxGraphicsShader.h"

namespace flixel::graphics::tile {

using openfl::display::GraphicsShader;

// The texel is un-premultiplied before the colour transform and premultiplied again after it,
// because textures hold premultiplied colour.
const std::string& FlxGraphicsShader::fragmentHeader() {
    // The early return for zero alpha also guards the later division by color.a. A stored red of
    // 0.25 at alpha 0.5 becomes 0.5 for the transform and is multiplied by the new alpha
    // afterwards.
    static const std::string text = GraphicsShader::fragmentHeader() + R"(
uniform bool hasTransform;
uniform bool hasColorTransform;

vec4 flixel_texture2D(sampler2D bitmap, vec2 coord)
{
	vec4 color = texture2D(bitmap, coord);

	if (!hasTransform)
	{
		return color;
	}

	if (color.a == 0.0)
	{
		return vec4(0.0, 0.0, 0.0, 0.0);
	}

	if (!hasColorTransform)
	{
		return color * openfl_Alphav;
	}

	color = vec4(color.rgb / color.a, color.a);
	color = clamp(color * openfl_ColorMultiplierv + openfl_ColorOffsetv, 0.0, 1.0);

	if (color.a > 0.0)
	{
		return vec4(color.rgb * color.a * openfl_Alphav, color.a * openfl_Alphav);
	}

	return vec4(0.0, 0.0, 0.0, 0.0);
}
)";
    return text;
}

// Offsets are given on a 0 to 255 scale, so 255 becomes 1.0; multipliers are used as they are.
const std::string& FlxGraphicsShader::defaultVertexSource() {
    static const std::string text = R"(#pragma header

attribute float alpha;
attribute vec4 colorMultiplier;
attribute vec4 colorOffset;
uniform bool hasColorTransform;

void main(void)
{
	#pragma body

	openfl_Alphav = openfl_Alpha * alpha;

	if (hasColorTransform)
	{
		openfl_ColorOffsetv = colorOffset / 255.0;
		openfl_ColorMultiplierv = colorMultiplier;
	}
}
)";
    return text;
}

const std::string& FlxGraphicsShader::defaultFragmentSource() {
    static const std::string text = R"(#pragma header

void main(void)
{
	gl_FragColor = flixel_texture2D(bitmap, openfl_TextureCoordv);
}
)";
    return text;
}

// The base is built with NoSources, as the expanded texts are set here.
FlxGraphicsShader::FlxGraphicsShader(std::string_view fragmentSource, std::string_view vertexSource)
    : GraphicsShader(NoSources{}) {
    setSources(
        expand(std::string(fragmentSource), fragmentHeader(), GraphicsShader::fragmentBody()),
        expand(std::string(vertexSource), GraphicsShader::vertexHeader(),
               GraphicsShader::vertexBody()));
}

}  // namespace flixel::graphics::tile
