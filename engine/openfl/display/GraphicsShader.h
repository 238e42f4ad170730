#pragma once
// The display list's quad shader: sources written as "#pragma header" (declarations) and
// "#pragma body" (the standard statements) that expand into the texts below, so a shader only
// writes what it adds. The texts start with "#pragma version" and "#pragma precision", which the
// base shader fills in when it builds the program.
//
// Vertex inputs the renderer feeds: openfl_Position (pixels), openfl_TextureCoord (0..1),
// openfl_Alpha, openfl_ColorMultiplier and openfl_ColorOffset (offsets in 0..255). Uniforms it
// sets: openfl_Matrix (pixels to clip space), openfl_HasColorTransform, openfl_TextureSize
// (pixels of the whole bound texture) and the sampler "bitmap". Textures hold premultiplied
// colour.

#include <openfl/display/Shader.h>

#include <string>
#include <string_view>

namespace openfl::display {

class GraphicsShader : public Shader {
public:
    static const std::string& vertexHeader();
    static const std::string& vertexBody();
    static const std::string& fragmentHeader();
    static const std::string& fragmentBody();
    static const std::string& defaultVertexSource();
    static const std::string& defaultFragmentSource();

    // Every "#pragma header" replaced by the header, then every "#pragma body" by the body.
    static std::string expand(std::string source, std::string_view header, std::string_view body);

    // The display list's plain shader: the default sources, expanded.
    GraphicsShader();

protected:
    struct NoSources {};
    explicit GraphicsShader(NoSources) {}

    // Takes final sources (already expanded) and finds their parameters.
    void setSources(std::string fragmentSource, std::string vertexSource);
};

}  // namespace openfl::display
