#pragma once
// The GL side of the display list's shaders, one per GL context: the program cache of that
// context, the GL program linked for each of its ids (compiled once, on the first draw that
// needs it, with compile and link logs traced), the parameter locations, and the per-draw
// upload of parameter values.
//
// What the renderer owns is left to it: openfl_Matrix, openfl_TextureSize,
// openfl_HasColorTransform, the sampler "bitmap" (unit 0) and the openfl_* vertex inputs.
// The sprite layer's own inputs are set here: hasTransform and hasColorTransform are true, and
// the vertex inputs alpha, colorMultiplier and colorOffset are the constants 1, (1, 1, 1, 1)
// and 0 unless the renderer feeds them per vertex. (The sprite's alpha comes through
// openfl_Alpha; its tint reaches a shaded sprite only when the renderer feeds colorMultiplier and
// colorOffset with the same data as openfl_ColorMultiplier and openfl_ColorOffset.)

#include <render/GlFunctions.h>
#include <render/ShaderProgramCache.h>

#include <memory>
#include <string>
#include <vector>

namespace render {
struct GlDrawState;
}

namespace openfl::display {

class Shader;

class GlShaderPrograms {
public:
    // The programs of the context these entry points belong to (made on first use).
    static GlShaderPrograms& of(const render::GlFunctions& gl);
    // Deletes a context's programs. Its renderer has it called as it goes (through
    // render::GlRenderer::contextEnding); it may be called earlier, at any time up to the end
    // of the process (the registry of contexts is never destroyed). (A context that went
    // without it is noticed and its programs dropped on the next use.)
    static void forget(const render::GlFunctions& gl);

    render::ShaderProgramCache& cache() { return cache_; }

    // The linked program for the shader's final texts, built on first use; 0 when it does not
    // compile or link (traced once, and not tried again).
    GLuint programFor(Shader& shader);

    // Looks up the shader's locations when its program changed, then uploads its values.
    void applyUniforms(Shader& shader, const render::GlDrawState& state);

    // Compiles and links two texts; 0 on failure. Every non-empty log is traced.
    static GLuint build(const render::GlFunctions& gl, const std::string& vertexText,
                        const std::string& fragmentText);

    explicit GlShaderPrograms(const render::GlFunctions& gl) : gl_(gl) {}

private:
    struct Built {
        bool tried = false;
        GLuint program = 0;
    };

    const render::GlFunctions& gl_;
    void* context_ = nullptr;  // the window system's context they were made on
    render::ShaderProgramCache cache_;
    std::vector<Built> built_;
};

}  // namespace openfl::display
