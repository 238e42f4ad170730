#pragma once
// The OpenGL renderer: batched textured quads, GLSL 120 programs, premultiplied alpha inside.
//
// Textures are stored premultiplied (straight-alpha ARGB is converted on upload and back on
// readPixels). Consecutive quads that share texture, blend mode, smoothing and shader go out
// in one draw call. Render targets are framebuffer objects whose top row is texture row 0, like
// uploaded images, so a target is sampled exactly like any other texture; only the window's
// back buffer is flipped (GL's origin is at the bottom).
//
// Every program, ours and the per-sprite shaders', reads the same vertex attributes and
// standard uniforms, so a shader written for the display list runs unchanged:
//   attribute vec4 openfl_Position;        target pixels (x, y, 0, 1)
//   attribute vec2 openfl_TextureCoord;    0..1
//   attribute vec4 openfl_ColorMultiplier; red, green, blue multipliers, 1
//   attribute vec4 openfl_ColorOffset;     offsets in 0..255 units
//   attribute float openfl_Alpha;          the alpha multiplier
//   uniform mat4 openfl_Matrix;            target pixels -> clip space
//   uniform vec2 openfl_TextureSize;       texture size in pixels
//   uniform bool openfl_HasColorTransform; always true here
//   uniform sampler2D bitmap;              texture unit 0

#include <render/GlFunctions.h>
#include <render/Renderer.h>
#include <signals/FlxSignal.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace render {

class GlRenderer;

// What the renderer has set when a per-draw shader is asked for its uniforms.
struct GlDrawState {
    const GlFunctions* gl = nullptr;
    GLuint program = 0;
    int textureWidth = 0;
    int textureHeight = 0;
    bool smooth = true;
    const float* matrix = nullptr;  // 16 floats, column-major: target pixels -> clip space
};

// The place where the run-time shader layer plugs in. A Quad whose `shader` derives from
// this is drawn with the shader's own program instead of ours. The renderer binds the
// quad's texture to unit 0, sets the standard uniforms and feeds the standard attributes
// (names above; any the program does not use are skipped), then calls applyUniforms once per
// draw call so the shader sets its own parameters (and binds extra textures on units 1 and
// up, leaving unit 0 active when done). Quads with the same shader object batch together, so
// a shader whose uniforms change must be a different object or be drawn in a separate call.
class GlShaderProgram : public Shader {
public:
    // The linked program (built on first use, with the context current); 0 when it cannot be
    // built, in which case the quad is drawn with the renderer's own program.
    virtual GLuint program(const GlFunctions& gl) = 0;
    virtual void applyUniforms(const GlDrawState& state) = 0;
};

class GlRenderer final : public Renderer {
public:
    // Loads the entry points and builds the default program on the current context.
    // nullptr (and a reason in `error`) when the context lacks what we need.
    static std::unique_ptr<GlRenderer> create(void* (*getProcAddress)(const char* name),
                                              std::string& error);
    ~GlRenderer() override;

    // Told as a renderer goes, before its context does: whatever keeps GL objects of that
    // context (the display list's linked shader programs) lets go of them there.
    static signals::FlxSignal<const GlFunctions&>& contextEnding();

    const char* name() const override { return "opengl"; }

    std::shared_ptr<Texture> createTexture(int width, int height, const uint32_t* argb) override;
    // Gives each band of the pixels back to the system once it is converted for the upload.
    std::shared_ptr<Texture> createTextureTaking(int width, int height,
                                                 std::vector<uint32_t>& argb) override;
    void updateTexture(Texture& texture, const uint32_t* argb) override;
    std::shared_ptr<Texture> createTextureForRows(int width, int height) override;
    void updateTextureRows(Texture& texture, int firstRow, int rowCount,
                           const uint32_t* argb) override;
    std::shared_ptr<RenderTarget> createTarget(int width, int height) override;

    void beginFrame(int screenWidth, int screenHeight) override;
    void endFrame() override;

    void setTarget(RenderTarget* target) override;
    void setClip(const ClipRect& clip) override;
    void clear(uint32_t argb) override;
    void drawQuads(const Quad* quads, std::size_t count) override;

    bool readPixels(RenderTarget* target, int& width, int& height,
                    std::vector<uint32_t>& argb) override;
    // Four bytes a texel of every live texture and target, as the driver stores them.
    std::size_t textureBytes() const override { return textureBytes_; }

    // Draw calls issued since the last beginFrame (how well batching works).
    int drawCallsThisFrame() const { return drawCalls_; }
    const GlFunctions& functions() const { return gl_; }
    std::string glVersion() const;

    // Builds a program from GLSL sources with the standard attribute locations bound; 0 and a
    // log in `error` on failure. For shader layers that want the same conventions.
    GLuint buildProgram(const std::string& vertexSource, const std::string& fragmentSource,
                        std::string& error) const;

    // Drops what the renderer remembers of a program (attribute and uniform locations);
    // call before deleting a program that has been drawn with.
    void forgetProgram(GLuint program) { attributes_.erase(program); }

    // Called by textures and targets as they go: drops them from a pending batch first.
    struct Image;
    void release(Image& image);

private:
    GlRenderer() = default;
    bool init(void* (*getProcAddress)(const char* name), std::string& error);

    struct BatchKey {
        Image* image = nullptr;
        BlendMode blend = BlendMode::Normal;
        bool smooth = true;
        GlShaderProgram* shader = nullptr;
        bool operator==(const BatchKey&) const = default;
    };
    struct Attributes {
        GLint position = -1, texCoord = -1, multiplier = -1, offset = -1, alpha = -1;
        GLint matrix = -1, textureSize = -1, hasColorTransform = -1, bitmap = -1;
        // The sprite tint of the run-time shaders, fed from the same colour transform.
        GLint spriteMultiplier = -1, spriteOffset = -1;
    };

    void flush();
    void applyTargetState();
    void applyBlend(BlendMode mode);
    const Attributes& attributesOf(GLuint program);
    Image* imageOf(const Texture* texture) const;
    // Sizes the image for a texture or target of width x height (at least 1 x 1) and makes its
    // GL texture, its pixels left undefined.
    void makeImage(Image& image, int width, int height);
    std::shared_ptr<Texture> makeTexture(int width, int height, const uint32_t* argb,
                                         bool handBack);
    // Fills rowCount rows of the image's texture from firstRow with straight-alpha ARGB pixels
    // (null: transparent), converted to premultiplied RGBA a band of rows at a time through
    // `staging_`. With handBack, the memory pages of the pixels already converted go back to
    // the system as it goes (they read as zeros after): for pixels about to be freed.
    void uploadRows(const Image& image, int firstRow, int rowCount, const uint32_t* argb,
                    bool handBack = false);

    GlFunctions gl_;
    std::shared_ptr<GlRenderer*> self_;  // textures hold this to reach a live renderer
    GLuint defaultProgram_ = 0;
    GLuint vertexBuffer_ = 0;
    GLuint indexBuffer_ = 0;
    std::shared_ptr<Texture> white_;  // untextured quads sample this
    std::unordered_map<GLuint, Attributes> attributes_;
    std::vector<uint8_t> staging_;  // one band of an upload, or a strip of updateTextureRows
    std::size_t textureBytes_ = 0;

    int screenWidth_ = 0, screenHeight_ = 0;
    RenderTarget* target_ = nullptr;
    ClipRect clip_;
    float matrix_[16] = {};

    // The last texture looked up, so runs of quads from one texture skip the type check.
    const Texture* lastTexture_ = nullptr;
    Image* lastImage_ = nullptr;

    BatchKey batchKey_;
    std::vector<float> vertices_;
    std::size_t quadCount_ = 0;
    int drawCalls_ = 0;
};

}  // namespace render
