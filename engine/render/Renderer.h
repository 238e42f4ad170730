#pragma once
// The drawing interface every backend offers: textured quads, batched, into render targets.
//
// Coordinates are target pixels with the origin at the top left and y growing downwards.
// Pixels handed to the renderer are 32-bit ARGB words with straight (not premultiplied)
// alpha, row after row, top row first: the layout BitmapData keeps. How a renderer stores
// them (premultiplied, RGBA, on the GPU or in memory) is its own business.

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace render {

// An image the renderer can sample. Made by Renderer::createTexture; freed with its last owner.
class Texture {
public:
    virtual ~Texture() = default;
    int width = 0;
    int height = 0;

    // Differs from every other texture's and from its own before each change of its pixels
    // (an upload, or being made the target drawn into): two draws that sample textures of the
    // same stamps sample the same pixels. Renderers renew it as the pixels change.
    uint64_t stamp() const { return stamp_; }
    void renewStamp() { stamp_ = nextStamp(); }

private:
    static uint64_t nextStamp() {
        static std::atomic<uint64_t> counter{0};
        return ++counter;
    }
    uint64_t stamp_ = nextStamp();
};

// A texture that can also be drawn into (a camera's picture, an offscreen frame).
class RenderTarget : public Texture {};

// A shader program for a quad; the run-time shader layer derives from it.
class Shader {
public:
    virtual ~Shader() = default;
};

// out = clamp(texel * multiplier + offset); offsets are in 0..255 colour units, as the colour
// transforms of the display list give them. The multipliers carry a sprite's colour and alpha.
struct ColorTransform {
    float redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    float redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;
};

enum class BlendMode { Normal, Add, Multiply, Screen };

struct Vertex {
    float x = 0, y = 0;  // target pixels
    float u = 0, v = 0;  // 0..1 over the texture
};

// One quad. The corners go top-left, top-right, bottom-right, bottom-left of the source
// region, so rotation, flipping and skew are all expressed by where they land.
// A quad without a texture is filled with the colour transform's offsets scaled by its
// multipliers (a solid rectangle: the colour of camera flashes, fades and backgrounds).
struct Quad {
    const Texture* texture = nullptr;
    Vertex corners[4];
    ColorTransform color;
    BlendMode blend = BlendMode::Normal;
    bool smooth = true;              // linear filtering; false gives nearest (pixel art)
    const Shader* shader = nullptr;  // nullptr: the renderer's own textured-quad program
};

// Scissor rectangle in target pixels; disabled draws everywhere.
struct ClipRect {
    bool enabled = false;
    int x = 0, y = 0, width = 0, height = 0;
};

class Renderer {
public:
    Renderer() : serial_(nextSerial()) {}
    virtual ~Renderer() = default;
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Unique for the life of the process, unlike the renderer's address: a texture made by a
    // renderer that has gone must never be taken for one of a new renderer at the same place.
    // A renderer drawing through another one (FrameRecorder) answers with that one's.
    virtual uint64_t serial() const { return serial_; }

    virtual const char* name() const = 0;

    virtual std::shared_ptr<Texture> createTexture(int width, int height, const uint32_t* argb) = 0;
    // The same for pixels the caller lets go of (width x height of them): the renderer may
    // hand their memory back as it takes them in, rather than all at once after the upload,
    // and leaves `argb` empty.
    virtual std::shared_ptr<Texture> createTextureTaking(int width, int height,
                                                         std::vector<uint32_t>& argb) {
        auto texture = createTexture(width, height, argb.data());
        std::vector<uint32_t>().swap(argb);
        return texture;
    }
    // Replaces every pixel of a texture made by createTexture (same size).
    virtual void updateTexture(Texture& texture, const uint32_t* argb) = 0;
    // A big picture uploaded a strip at a time, over several frames: a texture whose pixels
    // are only what updateTextureRows writes (it is not drawn before every row is written),
    // and the rows firstRow .. firstRow + rowCount - 1 of one made by createTexture or this
    // (`argb` holds just those rows).
    virtual std::shared_ptr<Texture> createTextureForRows(int width, int height) {
        return createTexture(width, height, nullptr);
    }
    virtual void updateTextureRows(Texture& texture, int firstRow, int rowCount,
                                   const uint32_t* argb) = 0;
    // A transparent target of that size.
    virtual std::shared_ptr<RenderTarget> createTarget(int width, int height) = 0;

    // A frame: beginFrame with the window's client size, draws, endFrame (flushes batches).
    virtual void beginFrame(int screenWidth, int screenHeight) = 0;
    virtual void endFrame() = 0;

    // nullptr draws to the screen (the window's back buffer, or the headless screen buffer).
    virtual void setTarget(RenderTarget* target) = 0;
    virtual void setClip(const ClipRect& clip) = 0;
    // Fills the current target (inside the clip, when one is set) with one colour, replacing
    // what was there, alpha included.
    virtual void clear(uint32_t argb) = 0;
    virtual void drawQuads(const Quad* quads, std::size_t count) = 0;
    void drawQuad(const Quad& quad) { drawQuads(&quad, 1); }

    // Bytes the renderer holds for the pixels of its live textures and targets (0 where
    // they are not its own to count: a renderer that draws nothing, or on the CPU).
    virtual std::size_t textureBytes() const { return 0; }
    // Reads a target (nullptr: the screen) back as straight-alpha ARGB, top row first.
    // False when this renderer cannot (a renderer that draws nothing).
    virtual bool readPixels(RenderTarget* target, int& width, int& height,
                            std::vector<uint32_t>& argb) = 0;

private:
    static uint64_t nextSerial() {
        static std::atomic<uint64_t> counter{0};
        return ++counter;
    }
    uint64_t serial_;
};

}  // namespace render
