#include "GraphicsShader.h"

#include <StringTools.h>

namespace openfl::display {

const std::string& GraphicsShader::vertexHeader() {
    static const std::string text = R"(#pragma version
#pragma precision
attribute float openfl_Alpha;
attribute vec4 openfl_ColorMultiplier;
attribute vec4 openfl_ColorOffset;
attribute vec4 openfl_Position;
attribute vec2 openfl_TextureCoord;

varying float openfl_Alphav;
varying vec4 openfl_ColorMultiplierv;
varying vec4 openfl_ColorOffsetv;
varying vec2 openfl_TextureCoordv;

uniform mat4 openfl_Matrix;
uniform bool openfl_HasColorTransform;
uniform vec2 openfl_TextureSize;
)";
    return text;
}

const std::string& GraphicsShader::vertexBody() {
    // Offsets arrive in 0..255 and are scaled to the 0..1 colour range, so 51 becomes 0.2. Both
    // colour varyings stay unwritten when the flag is off, which is why the fragment body reads
    // them only under the same flag.
    static const std::string text = R"(openfl_Alphav = openfl_Alpha;
	openfl_TextureCoordv = openfl_TextureCoord;

	if (openfl_HasColorTransform)
	{
		openfl_ColorMultiplierv = openfl_ColorMultiplier;
		openfl_ColorOffsetv = openfl_ColorOffset / 255.0;
	}

	gl_Position = openfl_Matrix * openfl_Position;
)";
    return text;
}

const std::string& GraphicsShader::fragmentHeader() {
    static const std::string text = R"(#pragma version
#pragma precision
varying float openfl_Alphav;
varying vec4 openfl_ColorMultiplierv;
varying vec4 openfl_ColorOffsetv;
varying vec2 openfl_TextureCoordv;

uniform bool openfl_HasColorTransform;
uniform vec2 openfl_TextureSize;
uniform sampler2D bitmap;
)";
    return text;
}

// Only the alpha offset changes alpha here: the multiplier's alpha is taken as 1.
const std::string& GraphicsShader::fragmentBody() {
    // Texels are premultiplied, so colour is divided by alpha before the transform and multiplied
    // back after it: red 0.25 at alpha 0.5 is transformed as 0.5. Testing for zero alpha first
    // avoids dividing by zero.
    static const std::string text = R"(vec4 color = texture2D(bitmap, openfl_TextureCoordv);

	if (color.a == 0.0)
	{
		gl_FragColor = vec4(0.0, 0.0, 0.0, 0.0);
	}
	else if (openfl_HasColorTransform)
	{
		color = vec4(color.rgb / color.a, color.a);
		vec4 multiplier = vec4(openfl_ColorMultiplierv.rgb, 1.0);
		color = clamp(color * multiplier + openfl_ColorOffsetv, 0.0, 1.0);

		if (color.a > 0.0)
		{
			gl_FragColor = vec4(color.rgb * color.a * openfl_Alphav, color.a * openfl_Alphav);
		}
		else
		{
			gl_FragColor = vec4(0.0, 0.0, 0.0, 0.0);
		}
	}
	else
	{
		gl_FragColor = color * openfl_Alphav;
	}
)";
    return text;
}

const std::string& GraphicsShader::defaultVertexSource() {
    static const std::string text = R"(#pragma header

void main(void)
{
	#pragma body
}
)";
    return text;
}

const std::string& GraphicsShader::defaultFragmentSource() {
    static const std::string text = R"(#pragma header

void main(void)
{
	#pragma body
}
)";
    return text;
}

std::string GraphicsShader::expand(std::string source, std::string_view header,
                                   std::string_view body) {
    // The header goes in first, so a body marker inside a header would be expanded too.
    return strings::replaceAll(strings::replaceAll(std::move(source), "#pragma header", header),
                               "#pragma body", body);
}

GraphicsShader::GraphicsShader() {
    setSources(expand(defaultFragmentSource(), fragmentHeader(), fragmentBody()),
               expand(defaultVertexSource(), vertexHeader(), vertexBody()));
}

void GraphicsShader::setSources(std::string fragmentSource, std::string vertexSource) {
    // Both texts are set before initGL, so one scan sees the matching pair.
    setGlFragmentSource(std::move(fragmentSource));
    setGlVertexSource(std::move(vertexSource));
    initGL();
}

}  // namespace openfl::display
