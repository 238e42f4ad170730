#pragma once
// A renderer that rasterises quads in memory: the headless backend's offscreen drawing, so
// tests can read back exactly what a frame shows.
//
// Textures and targets keep premultiplied ARGB internally (blending is then a multiply and an
// add per channel); readPixels converts back to straight alpha. Each quad is split into the
// triangles (0, 1, 2) and (0, 2, 3), each mapped affinely onto its texture; pixels are sampled
// at their centres, edges follow a consistent fill rule so the shared diagonal is drawn once.

#include <render/Renderer.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace render {

// A texture of the software renderer; also usable as a target.
class SoftwareTexture : public RenderTarget {
public:
    std::vector<uint32_t> pixels;  // premultiplied ARGB, row after row
};

class SoftwareRenderer : public Renderer {
public:
    SoftwareRenderer();

    const char* name() const override { return "software"; }

    std::shared_ptr<Texture> createTexture(int width, int height, const uint32_t* argb) override;
    void updateTexture(Texture& texture, const uint32_t* argb) override;
    void updateTextureRows(Texture& texture, int firstRow, int rowCount,
                           const uint32_t* argb) override;
    std::shared_ptr<RenderTarget> createTarget(int width, int height) override;

    void beginFrame(int screenWidth, int screenHeight) override;
    void endFrame() override {}

    void setTarget(RenderTarget* target) override;
    void setClip(const ClipRect& clip) override { clip_ = clip; }
    void clear(uint32_t argb) override;
    void drawQuads(const Quad* quads, std::size_t count) override;

    bool readPixels(RenderTarget* target, int& width, int& height,
                    std::vector<uint32_t>& argb) override;

    // How many drawQuads calls and quads reached this renderer (batching checks, benchmarks).
    std::size_t drawCalls = 0;
    std::size_t quadsDrawn = 0;

private:
    void drawTriangle(const Quad& quad, int a, int b, int c);
    SoftwareTexture& current();

    std::shared_ptr<SoftwareTexture> screen_;
    SoftwareTexture* target_ = nullptr;  // nullptr: the screen
    ClipRect clip_;
    std::vector<uint32_t> row_;  // one span of source colours, reused
};

}  // namespace render
