#pragma once
// The sprite shader: the display list's quad shader plus the sprite's own colour handling.
// Its fragment header adds the uniforms hasTransform and hasColorTransform and the function
// flixel_texture2D(bitmap, coord), a texture read that applies the sprite's alpha and colour
// transform; its default vertex program adds the per-vertex sprite inputs alpha,
// colorMultiplier and colorOffset.
//
// A derived shader passes its own fragment text (usually "#pragma header" then a main);
// sprite.shader = &shader draws a sprite with it.

#include <openfl/display/GraphicsShader.h>

#include <string>
#include <string_view>

namespace flixel::graphics::tile {

class FlxGraphicsShader : public openfl::display::GraphicsShader {
public:
    static const std::string& fragmentHeader();
    static const std::string& defaultVertexSource();
    static const std::string& defaultFragmentSource();

    // Both texts go through the "#pragma header" and "#pragma body" expansion.
    explicit FlxGraphicsShader(std::string_view fragmentSource = defaultFragmentSource(),
                               std::string_view vertexSource = defaultVertexSource());

protected:
    // For shaders that expand their texts themselves and then call setSources.
    explicit FlxGraphicsShader(NoSources) : GraphicsShader(NoSources{}) {}
};

}  // namespace flixel::graphics::tile
