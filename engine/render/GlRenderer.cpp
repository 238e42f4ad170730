/*
 * Draws textured and solid quads through OpenGL by collecting them into batches that share
 * texture, blend, smoothing and shader, and sending a batch as one indexed draw. drawQuads() only
 * appends vertices; flush() does the drawing, with whatever target, clip and texture contents GL
 * holds at that moment. That is why code that changes such state, reads pixels or frees a queued
 * image flushes first. applyTargetState() rebuilds framebuffer, viewport, projection and scissor
 * from the remembered target and clip, and is called again after anything that disturbed them.
 * Pixels come in and go out as straight ARGB but are premultiplied RGBA inside GL.
 */
#include <render/GlRenderer.h>

#include <Log.h>

#include <sys/mman.h>
#include <unistd.h>
#include <algorithm>
#include <cstdint>
#include <iterator>

namespace render {

// GL names of one texture (and its framebuffer, for a target), plus the sampling state last
// set on it so filters are only changed when a draw asks for the other one.
struct GlRenderer::Image {
    // Points at a small cell holding the renderer's address, not at the renderer itself. Once the
    // renderer drops the cell, lock() fails and a texture that is still alive skips its GL
    // clean-up.
    std::weak_ptr<GlRenderer*> owner;
    GLuint texture = 0;
    GLuint framebuffer = 0;
    GLint filter = 0;  // GL_LINEAR or GL_NEAREST once set
    // Size of the GL storage, at least 1x1 even where the texture's own size is 0, so it may
    // differ from Texture::width and height.
    int width = 0;
    int height = 0;
};

namespace {

// 4096 quads of 4 vertices give 16384 vertices, so the highest index is 16383 and fits a uint16_t.
constexpr std::size_t kMaxQuads = 4096;  // indices stay 16-bit
// Must agree with the data array in drawQuads() and the stream table in flush(); a change to one
// needs all three.
constexpr int kFloatsPerVertex = 13;     // x y, u v, multiplier rgba, offset rgba, alpha
constexpr GLuint kPosition = 0, kTexCoord = 1, kMultiplier = 2, kOffset = 3, kAlpha = 4;
// Pixels converted and sent at a time by an upload (1 MB of RGBA): a whole sheet converted at
// once would stand, for as long as the upload, as a third copy beside the bitmap's pixels and
// the driver's texture, tens of MB for the largest sheets.
constexpr std::size_t kUploadBandPixels = std::size_t(1) << 18;

// Owns its GL texture through the image. The last shared_ptr to go deletes the GL name, so that
// has to happen with the renderer's context current.
class GlTexture final : public Texture {
public:
    GlRenderer::Image image;
    ~GlTexture() override {
        if (auto owner = image.owner.lock())
            (*owner)->release(image);
    }
};

// A texture that can also be drawn into: its image has a framebuffer besides the texture, and
// imageOf() accepts it, so a finished target can be sampled by quads.
class GlTarget final : public RenderTarget {
public:
    GlRenderer::Image image;
    ~GlTarget() override {
        if (auto owner = image.owner.lock())
            (*owner)->release(image);
    }
};

// Colour offsets arrive in units of 0 to 255 and are scaled here to the 0 to 1 range that the
// fragment stage adds them in. Multipliers pass through as they are.
const char* const kVertexSource = R"(#version 120
attribute vec4 openfl_Position;
attribute vec2 openfl_TextureCoord;
attribute vec4 openfl_ColorMultiplier;
attribute vec4 openfl_ColorOffset;
attribute float openfl_Alpha;
varying float openfl_Alphav;
varying vec4 openfl_ColorMultiplierv;
varying vec4 openfl_ColorOffsetv;
varying vec2 openfl_TextureCoordv;
uniform mat4 openfl_Matrix;
void main() {
    openfl_Alphav = openfl_Alpha;
    openfl_TextureCoordv = openfl_TextureCoord;
    openfl_ColorMultiplierv = openfl_ColorMultiplier;
    openfl_ColorOffsetv = openfl_ColorOffset / 255.0;
    gl_Position = openfl_Matrix * openfl_Position;
}
)";

// Textures hold premultiplied colour; the transform works on straight colour, as the display
// list defines it, so the texel is un-premultiplied, transformed, clamped and premultiplied
// again. A fully transparent texel stays transparent whatever the offsets.
const char* const kFragmentSource = R"(#version 120
varying float openfl_Alphav;
varying vec4 openfl_ColorMultiplierv;
varying vec4 openfl_ColorOffsetv;
varying vec2 openfl_TextureCoordv;
uniform sampler2D bitmap;
void main() {
    vec4 color = texture2D(bitmap, openfl_TextureCoordv);
    if (color.a == 0.0) {
        gl_FragColor = vec4(0.0);
    } else {
        color = vec4(color.rgb / color.a, color.a);
        vec4 multiplier = vec4(openfl_ColorMultiplierv.rgb, openfl_ColorMultiplierv.a * openfl_Alphav);
        color = clamp(color * multiplier + openfl_ColorOffsetv, 0.0, 1.0);
        gl_FragColor = vec4(color.rgb * color.a, color.a);
    }
}
)";

// Null pixels give transparent black. Adding 127 before the division rounds to nearest: colour 128
// at alpha 128 becomes (16384 + 127) / 255 = 64.
void toPremultipliedRgba(const uint32_t* argb, std::size_t count, std::vector<uint8_t>& out) {
    out.resize(count * 4);
    for (std::size_t i = 0; i < count; ++i) {
        const uint32_t p = argb ? argb[i] : 0;
        const uint32_t a = p >> 24;
        auto pre = [a](uint32_t c) { return uint8_t((c * a + 127) / 255); };
        out[i * 4 + 0] = pre((p >> 16) & 0xFF);
        out[i * 4 + 1] = pre((p >> 8) & 0xFF);
        out[i * 4 + 2] = pre(p & 0xFF);
        out[i * 4 + 3] = uint8_t(a);
    }
}

// Undoes the premultiplication, again rounding to nearest: 64 at alpha 128 becomes (16320 + 64) /
// 128 = 128. Low alphas lose precision, so a round trip need not return the exact colour.
uint32_t toStraightArgb(const uint8_t* rgba) {
    const uint32_t a = rgba[3];
    if (a == 0)
        return 0;
    // Blending can leave a colour larger than its alpha, which would divide out to more than 255
    // and spill into the neighbouring channel without the limit.
    auto straight = [a](uint32_t c) { return std::min<uint32_t>(255, (c * 255 + a / 2) / a); };
    return (a << 24) | (straight(rgba[0]) << 16) | (straight(rgba[1]) << 8) | straight(rgba[2]);
}

float clamp01(float v) {
    return std::clamp(v, 0.0f, 1.0f);
}

// Returns 0 with the driver's log in error on failure, leaving no shader object behind. On success
// the caller owns the shader.
GLuint compile(const GlFunctions& gl, GLenum kind, const std::string& source, std::string& error) {
    const GLuint shader = gl.CreateShader(kind);
    const char* text = source.c_str();
    gl.ShaderSource(shader, 1, &text, nullptr);
    gl.CompileShader(shader);
    GLint ok = 0;
    gl.GetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl.GetShaderInfoLog(shader, sizeof log - 1, nullptr, log);
        error = std::string(kind == GL_VERTEX_SHADER ? "vertex" : "fragment") +
                " shader does not compile: " + log;
        gl.DeleteShader(shader);
        return 0;
    }
    return shader;
}

}  // namespace

std::unique_ptr<GlRenderer> GlRenderer::create(void* (*getProcAddress)(const char* name),
                                               std::string& error) {
    std::unique_ptr<GlRenderer> renderer(new GlRenderer());
    if (!renderer->init(getProcAddress, error))
        return nullptr;
    return renderer;
}

// Needs a current GL context. The order matters: the entry points come before any GL call, and
// self_ comes before the first texture is made.
bool GlRenderer::init(void* (*getProcAddress)(const char* name), std::string& error) {
    std::string missing;
    if (!gl_.load(getProcAddress, missing)) {
        error = "OpenGL entry point missing: " + missing;
        return false;
    }
    defaultProgram_ = buildProgram(kVertexSource, kFragmentSource, error);
    if (!defaultProgram_)
        return false;

    // makeImage() copies this into each image as its owner. Were it set after white_ is created,
    // that texture would have no owner to release it through.
    self_ = std::make_shared<GlRenderer*>(this);

    gl_.GenBuffers(1, &vertexBuffer_);
    gl_.GenBuffers(1, &indexBuffer_);
    std::vector<uint16_t> indices(kMaxQuads * 6);
    for (std::size_t q = 0; q < kMaxQuads; ++q) {
        const uint16_t base = uint16_t(q * 4);
        // Two triangles sharing the diagonal from corner 0 to corner 2. Quad 1 has base 4 and gets
        // 4, 5, 6 and 4, 6, 7, so corners must run around the quad's outline.
        const uint16_t corners[6] = {base, uint16_t(base + 1), uint16_t(base + 2),
                                     base, uint16_t(base + 2), uint16_t(base + 3)};
        std::copy(corners, corners + 6, indices.begin() + q * 6);
    }
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    gl_.BufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size() * sizeof(uint16_t)),
                   indices.data(), GL_STATIC_DRAW);
    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);

    gl_.Disable(GL_DEPTH_TEST);
    gl_.Disable(GL_CULL_FACE);
    gl_.Enable(GL_BLEND);
    gl_.PixelStorei(GL_UNPACK_ALIGNMENT, 4);
    gl_.PixelStorei(GL_PACK_ALIGNMENT, 4);
    gl_.ActiveTexture(GL_TEXTURE0);

    // One opaque white texel stands in for the missing texture of solid quads, so they go through
    // the same shader and batches as textured ones.
    const uint32_t white = 0xFFFFFFFF;
    white_ = createTexture(1, 1, &white);
    vertices_.reserve(kMaxQuads * 4 * kFloatsPerVertex);
    return true;
}

signals::FlxSignal<const GlFunctions&>& GlRenderer::contextEnding() {
    // Never destroyed: a renderer held in a static may go at exit after every later static.
    static auto* signal = new signals::FlxSignal<const GlFunctions&>;
    return *signal;
}

// Listeners hear of the ending first, while the entry points and the context can still be used.
// white_ goes before self_ because its release needs the owner to be reachable.
GlRenderer::~GlRenderer() {
    // Programs linked for run-time shaders belong to this context.
    contextEnding().dispatch(gl_);
    // Textures that outlive us must not reach back; their GL names go with the context.
    white_.reset();
    self_.reset();
    if (defaultProgram_)
        gl_.DeleteProgram(defaultProgram_);
    if (vertexBuffer_)
        gl_.DeleteBuffers(1, &vertexBuffer_);
    if (indexBuffer_)
        gl_.DeleteBuffers(1, &indexBuffer_);
}

std::string GlRenderer::glVersion() const {
    const GLubyte* version = gl_.GetString(GL_VERSION);
    const GLubyte* renderer = gl_.GetString(GL_RENDERER);
    return std::string(version ? reinterpret_cast<const char*>(version) : "?") + " (" +
           (renderer ? reinterpret_cast<const char*>(renderer) : "?") + ")";
}

// Returns 0 with the reason in error when a stage does not compile or the program does not link.
// The caller owns the program returned.
GLuint GlRenderer::buildProgram(const std::string& vertexSource, const std::string& fragmentSource,
                                std::string& error) const {
    const GLuint vs = compile(gl_, GL_VERTEX_SHADER, vertexSource, error);
    if (!vs)
        return 0;
    const GLuint fs = compile(gl_, GL_FRAGMENT_SHADER, fragmentSource, error);
    if (!fs) {
        gl_.DeleteShader(vs);
        return 0;
    }
    const GLuint program = gl_.CreateProgram();
    gl_.AttachShader(program, vs);
    gl_.AttachShader(program, fs);
    // Bound locations take effect only at the next link, so these calls must stay before
    // LinkProgram.
    gl_.BindAttribLocation(program, kPosition, "openfl_Position");
    gl_.BindAttribLocation(program, kTexCoord, "openfl_TextureCoord");
    gl_.BindAttribLocation(program, kMultiplier, "openfl_ColorMultiplier");
    gl_.BindAttribLocation(program, kOffset, "openfl_ColorOffset");
    gl_.BindAttribLocation(program, kAlpha, "openfl_Alpha");
    gl_.LinkProgram(program);
    // An attached shader is only marked for deletion and lives on until its program goes, so
    // dropping both here is fine whether or not the link succeeded.
    gl_.DeleteShader(vs);
    gl_.DeleteShader(fs);
    GLint ok = 0;
    gl_.GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        char log[2048] = {};
        gl_.GetProgramInfoLog(program, sizeof log - 1, nullptr, log);
        error = std::string("shader program does not link: ") + log;
        gl_.DeleteProgram(program);
        return 0;
    }
    return program;
}

// Null for a null pointer or a texture of another renderer type. The const is cast away because
// drawing updates the filter remembered in the image.
GlRenderer::Image* GlRenderer::imageOf(const Texture* texture) const {
    if (auto* t = dynamic_cast<const GlTexture*>(texture)) {
        return const_cast<Image*>(&t->image);
    }
    if (auto* t = dynamic_cast<const GlTarget*>(texture)) {
        return const_cast<Image*>(&t->image);
    }
    return nullptr;
}

// Called from the destructors of textures and targets. References to the image have to go before
// its GL names do, and the names are zeroed at the end.
void GlRenderer::release(Image& image) {
    // A later texture may be allocated at the same address; a stale entry here would make
    // drawQuads() take it for the old one and use its dead image.
    if (lastImage_ == &image) {
        lastTexture_ = nullptr;
        lastImage_ = nullptr;
    }
    // Queued quads still sample this image, so they are drawn while its texture exists.
    if (quadCount_ > 0 && batchKey_.image == &image)
        flush();
    if (batchKey_.image == &image)
        batchKey_.image = nullptr;
    // Losing the current target sends later drawing to the window instead of a deleted
    // framebuffer.
    if (target_ && imageOf(target_) == &image) {
        target_ = nullptr;
        applyTargetState();
    }
    if (image.framebuffer)
        gl_.DeleteFramebuffers(1, &image.framebuffer);
    if (image.texture) {
        gl_.DeleteTextures(1, &image.texture);
        textureBytes_ -= std::size_t(image.width) * std::size_t(image.height) * 4;
    }
    image.framebuffer = image.texture = 0;
}

std::shared_ptr<Texture> GlRenderer::createTexture(int width, int height, const uint32_t* argb) {
    return makeTexture(width, height, argb, false);
}

std::shared_ptr<Texture> GlRenderer::createTextureTaking(int width, int height,
                                                         std::vector<uint32_t>& argb) {
    // A vector with too few pixels is not read at all: the texture then starts transparent.
    const bool whole = argb.size() >= std::size_t(std::max(0, width)) * std::max(0, height);
    auto texture = makeTexture(width, height, whole ? argb.data() : nullptr, whole);
    // Swapping with an empty vector frees the storage, where clear() would keep the capacity. It
    // also hides the pages uploadRows() may already have discarded.
    std::vector<uint32_t>().swap(argb);
    return texture;
}

std::shared_ptr<Texture> GlRenderer::makeTexture(int width, int height, const uint32_t* argb,
                                                 bool handBack) {
    auto texture =
        std::static_pointer_cast<GlTexture>(GlRenderer::createTextureForRows(width, height));
    // An empty texture still has a 1x1 image, but the caller has no pixel for it. Passing null
    // fills that texel with transparent black.
    const bool whole = texture->width > 0 && texture->height > 0;
    uploadRows(texture->image, 0, texture->image.height, whole ? argb : nullptr, handBack && whole);
    return texture;
}

// Leaves the texture bound and its contents undefined; callers fill or clear it. The size is
// raised to at least 1x1 so that there is storage to sample or attach to a framebuffer.
void GlRenderer::makeImage(Image& image, int width, int height) {
    image.owner = self_;
    image.width = std::max(1, width);
    image.height = std::max(1, height);
    image.filter = GL_LINEAR;
    gl_.GenTextures(1, &image.texture);
    gl_.BindTexture(GL_TEXTURE_2D, image.texture);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    gl_.TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, image.width, image.height, 0, GL_RGBA,
                   GL_UNSIGNED_BYTE, nullptr);
    textureBytes_ += std::size_t(image.width) * std::size_t(image.height) * 4;
}

// Converts and sends the rows in bands through staging_, whose capacity is reused. With handBack,
// the source pages are given back to the system as soon as they are converted, so the caller must
// not read those pixels again.
void GlRenderer::uploadRows(const Image& image, int firstRow, int rowCount, const uint32_t* argb,
                            bool handBack) {
    gl_.BindTexture(GL_TEXTURE_2D, image.texture);
    const std::size_t rowPixels = std::size_t(image.width);
    // A width of 1024 gives 262144 / 1024 = 256 rows a band. Rows wider than a whole band would
    // give 0 and stall the loop, hence at least 1.
    const int bandRows = int(std::max<std::size_t>(1, kUploadBandPixels / rowPixels));
    const std::uintptr_t page = std::uintptr_t(sysconf(_SC_PAGESIZE));
    // The first page not handed back yet: whole pages only, from the first one that starts
    // inside the pixels.
    std::uintptr_t kept = (std::uintptr_t(argb) + page - 1) / page * page;
    for (int done = 0; done < rowCount; done += bandRows) {
        const int rows = std::min(bandRows, rowCount - done);
        const uint32_t* band = argb ? argb + std::size_t(done) * rowPixels : nullptr;
        toPremultipliedRgba(band, std::size_t(rows) * rowPixels, staging_);
        if (handBack && band && page > 0) {
            const std::uintptr_t end = std::uintptr_t(band + std::size_t(rows) * rowPixels);
            // Rounded down to a page boundary, since the page holding the end may also hold the
            // next band's pixels, not converted yet. With 4096-byte pages, an end at 10000
            // discards only up to 8192.
            const std::uintptr_t upTo = end / page * page;
            if (upTo > kept &&
                madvise(reinterpret_cast<void*>(kept), upTo - kept, MADV_DONTNEED) == 0)
                kept = upTo;
        }
        gl_.TexSubImage2D(GL_TEXTURE_2D, 0, 0, firstRow + done, image.width, rows, GL_RGBA,
                          GL_UNSIGNED_BYTE, staging_.data());
    }
}

void GlRenderer::updateTexture(Texture& texture, const uint32_t* argb) {
    updateTextureRows(texture, 0, texture.height, argb);
}

std::shared_ptr<Texture> GlRenderer::createTextureForRows(int width, int height) {
    auto texture = std::make_shared<GlTexture>();
    texture->width = std::max(0, width);
    texture->height = std::max(0, height);
    makeImage(texture->image, texture->width, texture->height);
    return texture;
}

// Rows outside the texture are cut off, and argb points at the pixels of firstRow even when that
// row is cut. With firstRow -2, rowCount 5 and height 10, rows 0 to 2 are written from the third
// row of argb onwards.
void GlRenderer::updateTextureRows(Texture& texture, int firstRow, int rowCount,
                                   const uint32_t* argb) {
    Image* image = imageOf(&texture);
    if (!image || !image->texture || texture.width <= 0 || texture.height <= 0)
        return;
    const int from = std::clamp(firstRow, 0, texture.height);
    const int to = std::clamp(firstRow + rowCount, from, texture.height);
    if (from == to)
        return;
    // Quads queued before the update must show the old pixels. Looking at the batch key is enough,
    // as all queued quads share one image.
    if (quadCount_ > 0 && batchKey_.image == image)
        flush();
    texture.renewStamp();
    uploadRows(*image, from, to - from, argb + std::size_t(from - firstRow) * texture.width);
}

std::shared_ptr<RenderTarget> GlRenderer::createTarget(int width, int height) {
    // Queued quads belong to the framebuffer bound now, which is about to be replaced.
    flush();
    auto target = std::make_shared<GlTarget>();
    target->width = std::max(0, width);
    target->height = std::max(0, height);
    Image& image = target->image;
    makeImage(image, target->width, target->height);
    gl_.GenFramebuffers(1, &image.framebuffer);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, image.framebuffer);
    gl_.FramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, image.texture, 0);
    const GLenum status = gl_.CheckFramebufferStatus(GL_FRAMEBUFFER);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        TRACE("Render target " + std::to_string(width) + "x" + std::to_string(height) +
              " is incomplete (status " + std::to_string(status) + ")");
    }
    // A clear obeys the scissor, so a clip left on would leave part of the new target undefined.
    // applyTargetState() below brings back the clip and the previous target.
    gl_.Disable(GL_SCISSOR_TEST);
    gl_.ClearColor(0, 0, 0, 0);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
    applyTargetState();
    return target;
}

// Starts from the window with no clip, whatever the last frame left set. Anything still queued is
// drawn first, to the old target.
void GlRenderer::beginFrame(int screenWidth, int screenHeight) {
    flush();
    screenWidth_ = std::max(0, screenWidth);
    screenHeight_ = std::max(0, screenHeight);
    drawCalls_ = 0;
    target_ = nullptr;
    clip_ = ClipRect{};
    applyTargetState();
}

void GlRenderer::endFrame() {
    flush();
}

void GlRenderer::setTarget(RenderTarget* target) {
    flush();
    // The stamp changes on binding, before anything is drawn, so a bind without drawing also
    // counts as new contents.
    if (target)
        target->renewStamp();
    target_ = target;
    applyTargetState();
}

void GlRenderer::setClip(const ClipRect& clip) {
    // Two disabled clips count as equal whatever their rectangles hold. Skipping an unchanged clip
    // keeps the batch going.
    const bool same = clip.enabled == clip_.enabled &&
                      (!clip.enabled || (clip.x == clip_.x && clip.y == clip_.y &&
                                         clip.width == clip_.width && clip.height == clip_.height));
    if (same)
        return;
    flush();
    clip_ = clip;
    applyTargetState();
}

// Binds the current target and sets viewport, projection and scissor for it.
void GlRenderer::applyTargetState() {
    Image* image = target_ ? imageOf(target_) : nullptr;
    const bool screen = image == nullptr;
    const int w = screen ? screenWidth_ : image->width;
    const int h = screen ? screenHeight_ : image->height;
    gl_.BindFramebuffer(GL_FRAMEBUFFER, screen ? 0 : image->framebuffer);
    gl_.Viewport(0, 0, w, h);

    // Target pixels (y down) to clip space. The window's rows run bottom-up in GL, so the
    // screen is flipped; targets keep their top row at texture row 0.
    std::fill(std::begin(matrix_), std::end(matrix_), 0.0f);
    // Column-major, so 12 and 13 are the translation. For a window 720 high, y 0 maps to 1 (top)
    // and y 720 to -1; in a target y 0 maps to -1, its first texture row. An empty size gives 0
    // instead of a division by zero.
    matrix_[0] = w > 0 ? 2.0f / float(w) : 0.0f;
    matrix_[5] = h > 0 ? (screen ? -2.0f : 2.0f) / float(h) : 0.0f;
    matrix_[10] = 1.0f;
    matrix_[12] = -1.0f;
    matrix_[13] = screen ? 1.0f : -1.0f;
    matrix_[15] = 1.0f;

    if (clip_.enabled) {
        const int cw = std::max(0, clip_.width), ch = std::max(0, clip_.height);
        // GL measures the scissor from the bottom of the window: with height 720, a clip at y 100
        // and 50 high starts at 720 - 150 = 570. Negative sizes were raised to 0 above, as GL
        // rejects them.
        const int y = screen ? h - (clip_.y + ch) : clip_.y;
        gl_.Enable(GL_SCISSOR_TEST);
        gl_.Scissor(clip_.x, y, cw, ch);
    } else {
        gl_.Disable(GL_SCISSOR_TEST);
    }
}

// Limited to the clip when one is enabled. The colour is premultiplied like everything stored:
// 0x80FF0000 clears to red 0.502 with alpha 0.502.
void GlRenderer::clear(uint32_t argb) {
    flush();
    const float a = float(argb >> 24) / 255.0f;
    gl_.ClearColor(float((argb >> 16) & 0xFF) / 255.0f * a, float((argb >> 8) & 0xFF) / 255.0f * a,
                   float(argb & 0xFF) / 255.0f * a, a);
    gl_.Clear(GL_COLOR_BUFFER_BIT);
}

void GlRenderer::drawQuads(const Quad* quads, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        const Quad& q = quads[i];
        const bool solid = q.texture == nullptr;
        BatchKey key;
        const Texture* texture = solid ? white_.get() : q.texture;
        // Runs of quads often share a texture, so the dynamic casts in imageOf() are done only
        // when the pointer changes.
        if (texture != lastTexture_) {
            lastTexture_ = texture;
            lastImage_ = imageOf(texture);
        }
        key.image = lastImage_;
        if (!key.image || !key.image->texture)
            continue;  // not one of ours, or freed
        key.blend = q.blend;
        // Smoothing makes no difference on a single texel; a fixed value keeps it from splitting
        // batches of solid quads.
        key.smooth = solid ? true : q.smooth;
        // Null for a quad without a shader or with a shader of another type; both are drawn with
        // the default program.
        key.shader = dynamic_cast<GlShaderProgram*>(const_cast<Shader*>(q.shader));
        // Must come before batchKey_ is replaced, because flush() draws the waiting quads with the
        // key stored there.
        if (quadCount_ > 0 && (!(key == batchKey_) || quadCount_ >= kMaxQuads))
            flush();
        batchKey_ = key;

        const ColorTransform& c = q.color;
        float multiplier[4] = {c.redMultiplier, c.greenMultiplier, c.blueMultiplier, 1.0f};
        float offset[4] = {c.redOffset, c.greenOffset, c.blueOffset, c.alphaOffset};
        float alpha = c.alphaMultiplier;
        if (solid) {
            // White texels with no multipliers: the offsets (scaled by the multipliers)
            // are the colour.
            offset[0] = clamp01(c.redOffset / 255.0f * c.redMultiplier) * 255.0f;
            offset[1] = clamp01(c.greenOffset / 255.0f * c.greenMultiplier) * 255.0f;
            offset[2] = clamp01(c.blueOffset / 255.0f * c.blueMultiplier) * 255.0f;
            offset[3] = clamp01(c.alphaOffset / 255.0f * c.alphaMultiplier) * 255.0f;
            multiplier[0] = multiplier[1] = multiplier[2] = 0.0f;
            alpha = 0.0f;
        }
        for (const Vertex& v : q.corners) {
            const float uv[2] = {solid ? 0.5f : v.u, solid ? 0.5f : v.v};
            const float data[kFloatsPerVertex] = {
                v.x,           v.y,           uv[0],         uv[1],     multiplier[0],
                multiplier[1], multiplier[2], multiplier[3], offset[0], offset[1],
                offset[2],     offset[3],     alpha};
            vertices_.insert(vertices_.end(), data, data + kFloatsPerVertex);
        }
        ++quadCount_;
    }
}

// Set again at each flush, so no blend state has to be remembered between batches.
void GlRenderer::applyBlend(BlendMode mode) {
    // Premultiplied colour throughout; alpha always composes as "over" except when adding.
    switch (mode) {
        case BlendMode::Normal:
            gl_.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Add:
            gl_.BlendFuncSeparate(GL_ONE, GL_ONE, GL_ONE, GL_ONE);
            break;
        case BlendMode::Multiply:
            // Source times destination, plus the destination where the source is see-through.
            // Colour 0.5 at alpha 0.5 is stored as 0.25; over 0.8 it gives 0.25 * 0.8 + 0.8 * 0.5
            // = 0.6.
            gl_.BlendFuncSeparate(GL_DST_COLOR, GL_ONE_MINUS_SRC_ALPHA, GL_ONE,
                                  GL_ONE_MINUS_SRC_ALPHA);
            break;
        case BlendMode::Screen:
            // Half grey on half grey, both opaque, gives 0.5 + 0.5 * (1 - 0.5) = 0.75.
            gl_.BlendFuncSeparate(GL_ONE, GL_ONE_MINUS_SRC_COLOR, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
            break;
    }
}

// Looks the locations up once for a program and caches them under its GL name. Names the program
// does not use come back as -1, which flush() skips.
const GlRenderer::Attributes& GlRenderer::attributesOf(GLuint program) {
    auto found = attributes_.find(program);
    if (found != attributes_.end())
        return found->second;
    Attributes a;
    a.position = gl_.GetAttribLocation(program, "openfl_Position");
    a.texCoord = gl_.GetAttribLocation(program, "openfl_TextureCoord");
    a.multiplier = gl_.GetAttribLocation(program, "openfl_ColorMultiplier");
    a.offset = gl_.GetAttribLocation(program, "openfl_ColorOffset");
    a.alpha = gl_.GetAttribLocation(program, "openfl_Alpha");
    a.spriteMultiplier = gl_.GetAttribLocation(program, "colorMultiplier");
    a.spriteOffset = gl_.GetAttribLocation(program, "colorOffset");
    a.matrix = gl_.GetUniformLocation(program, "openfl_Matrix");
    a.textureSize = gl_.GetUniformLocation(program, "openfl_TextureSize");
    a.hasColorTransform = gl_.GetUniformLocation(program, "openfl_HasColorTransform");
    a.bitmap = gl_.GetUniformLocation(program, "bitmap");
    return attributes_.emplace(program, a).first->second;
}

// Draws the queued quads with the key they share and empties the queue. It leaves target, viewport
// and scissor alone, so callers flush before changing those.
void GlRenderer::flush() {
    if (quadCount_ == 0) {
        vertices_.clear();
        return;
    }
    Image* image = batchKey_.image;
    GLuint program = defaultProgram_;
    // A shader that yields no program (0) falls back to the default one, and its uniforms are then
    // not applied below.
    if (batchKey_.shader) {
        if (const GLuint own = batchKey_.shader->program(gl_))
            program = own;
    }
    gl_.UseProgram(program);
    const Attributes& a = attributesOf(program);

    gl_.ActiveTexture(GL_TEXTURE0);
    gl_.BindTexture(GL_TEXTURE_2D, image->texture);
    const GLint filter = batchKey_.smooth ? GL_LINEAR : GL_NEAREST;
    if (image->filter != filter) {
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        gl_.TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        image->filter = filter;
    }
    if (a.matrix >= 0)
        gl_.UniformMatrix4fv(a.matrix, 1, GL_FALSE, matrix_);
    if (a.textureSize >= 0)
        gl_.Uniform2f(a.textureSize, float(image->width), float(image->height));
    if (a.hasColorTransform >= 0)
        gl_.Uniform1i(a.hasColorTransform, 1);
    if (a.bitmap >= 0)
        gl_.Uniform1i(a.bitmap, 0);

    if (batchKey_.shader && program != defaultProgram_) {
        GlDrawState state;
        state.gl = &gl_;
        state.program = program;
        state.textureWidth = image->width;
        state.textureHeight = image->height;
        state.smooth = batchKey_.smooth;
        state.matrix = matrix_;
        batchKey_.shader->applyUniforms(state);
        // Selects unit 0 again in case the shader's uniforms bound textures to other units; later
        // uploads bind to whichever unit is active.
        gl_.ActiveTexture(GL_TEXTURE0);
    }
    applyBlend(batchKey_.blend);

    gl_.BindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    gl_.BufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices_.size() * sizeof(float)), vertices_.data(),
                   GL_STREAM_DRAW);
    gl_.BindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    // Size and first are counted in floats within a vertex: alpha starts at float 12, byte 48 of
    // the 52-byte stride. The multiplier and offset data feed two attribute names each, and
    // whichever the program has is used.
    const struct {
        GLint location;
        GLint size;
        std::size_t first;
    } streams[] = {{a.position, 2, 0},    {a.texCoord, 2, 2}, {a.multiplier, 4, 4},
                   {a.offset, 4, 8},      {a.alpha, 1, 12},   {a.spriteMultiplier, 4, 4},
                   {a.spriteOffset, 4, 8}};
    for (const auto& s : streams) {
        if (s.location < 0)
            continue;
        gl_.EnableVertexAttribArray(GLuint(s.location));
        gl_.VertexAttribPointer(GLuint(s.location), s.size, GL_FLOAT, GL_FALSE, stride,
                                reinterpret_cast<const void*>(s.first * sizeof(float)));
    }
    gl_.DrawElements(GL_TRIANGLES, GLsizei(quadCount_ * 6), GL_UNSIGNED_SHORT, nullptr);
    // Switched off again so that a later program with other locations does not inherit enabled
    // arrays.
    for (const auto& s : streams) {
        if (s.location >= 0)
            gl_.DisableVertexAttribArray(GLuint(s.location));
    }
    ++drawCalls_;
    quadCount_ = 0;
    vertices_.clear();
}

// Reads a target, or the window when target is null, as straight ARGB with the top row first.
// False means the target has no framebuffer here; an empty size succeeds with no pixels.
bool GlRenderer::readPixels(RenderTarget* target, int& width, int& height,
                            std::vector<uint32_t>& argb) {
    flush();
    Image* image = target ? imageOf(target) : nullptr;
    if (target && (!image || !image->framebuffer))
        return false;
    const bool screen = image == nullptr;
    width = screen ? screenWidth_ : target->width;
    height = screen ? screenHeight_ : target->height;
    argb.assign(std::size_t(std::max(0, width)) * std::max(0, height), 0);
    if (width <= 0 || height <= 0)
        return true;

    std::vector<uint8_t> rgba(std::size_t(width) * height * 4);
    gl_.BindFramebuffer(GL_FRAMEBUFFER, screen ? 0 : image->framebuffer);
    gl_.ReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    for (int y = 0; y < height; ++y) {
        const int row = screen ? height - 1 - y : y;  // the window's rows run bottom-up
        const uint8_t* src = rgba.data() + std::size_t(row) * width * 4;
        uint32_t* dst = argb.data() + std::size_t(y) * width;
        for (int x = 0; x < width; ++x)
            dst[x] = toStraightArgb(src + x * 4);
    }
    // Reading may have bound another framebuffer, so drawing is pointed back at the current
    // target.
    applyTargetState();
    return true;
}

}  // namespace render
