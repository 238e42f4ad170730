#pragma once
// The renderer that draws nothing: textures keep only their size and reads fail. Used headless
// when a test does not look at pictures, and by the window while it has no usable context.

#include <render/Renderer.h>

namespace render {

class NullRenderer final : public Renderer {
public:
    const char* name() const override { return "none"; }
    std::shared_ptr<Texture> createTexture(int width, int height, const uint32_t*) override {
        auto t = std::make_shared<Texture>();
        t->width = width;
        t->height = height;
        return t;
    }
    void updateTexture(Texture& texture, const uint32_t*) override { texture.renewStamp(); }
    void updateTextureRows(Texture& texture, int, int, const uint32_t*) override {
        texture.renewStamp();
    }
    std::shared_ptr<RenderTarget> createTarget(int width, int height) override {
        auto t = std::make_shared<RenderTarget>();
        t->width = width;
        t->height = height;
        return t;
    }
    void beginFrame(int, int) override {}
    void endFrame() override {}
    void setTarget(RenderTarget* target) override {
        if (target)
            target->renewStamp();
    }
    void setClip(const ClipRect&) override {}
    void clear(uint32_t) override {}
    void drawQuads(const Quad*, std::size_t) override {}
    bool readPixels(RenderTarget*, int& width, int& height, std::vector<uint32_t>& argb) override {
        width = height = 0;
        argb.clear();
        return false;
    }
};

}  // namespace render
