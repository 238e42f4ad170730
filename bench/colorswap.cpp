// Cost of colour-swapped sprites against plain ones on the OpenGL renderer: 2,000 quads a
// frame, drawn to the window and presented. Needs a display (run it on a desktop, or under
// `xvfb-run -s "-screen 0 1280x720x24"`); without one each case reports an error and skips.

#include "ColorSwap.h"

#include <backend/SdlBackend.h>
#include <render/Renderer.h>

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

constexpr int kSprites = 2000;

struct Window {
    std::unique_ptr<backend::Backend> backend;
    render::Renderer* renderer = nullptr;
    std::shared_ptr<render::Texture> texture;

    Window() {
        backend = backend::createSdlBackend();
        backend::WindowAttributes attributes;
        attributes.title = "colour swap benchmark";
        if (!backend || !backend->createWindow(attributes))
            return;
        renderer = &backend->renderer();
        // A 64 x 64 sprite with a red-to-blue ramp and a soft edge, like a note.
        std::vector<uint32_t> pixels(64 * 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                const uint32_t alpha = (x < 4 || y < 4 || x > 59 || y > 59) ? 0x80 : 0xFF;
                pixels[y * 64 + x] = (alpha << 24) | (uint32_t(x * 4) << 16) | uint32_t(y * 4);
            }
        texture = renderer->createTexture(64, 64, pixels.data());
    }
};

Window& window() {
    static Window w;
    return w;
}

void drawFrame(Window& w, const render::Shader* shader) {
    w.renderer->beginFrame(w.backend->windowWidth(), w.backend->windowHeight());
    w.renderer->setTarget(nullptr);
    w.renderer->clear(0xFF000000);
    std::vector<render::Quad> quads(kSprites);
    for (int i = 0; i < kSprites; ++i) {
        render::Quad& q = quads[i];
        const float x = float((i * 37) % 1216), y = float((i * 53) % 656);
        q.texture = w.texture.get();
        q.corners[0] = {x, y, 0, 0};
        q.corners[1] = {x + 64, y, 1, 0};
        q.corners[2] = {x + 64, y + 64, 1, 1};
        q.corners[3] = {x, y + 64, 0, 1};
        q.shader = shader;
    }
    w.renderer->drawQuads(quads.data(), quads.size());
    w.renderer->endFrame();
    w.backend->present();
}

void BM_PlainSprites(benchmark::State& state) {
    Window& w = window();
    if (!w.renderer) {
        state.SkipWithError("no window: run with a display");
        return;
    }
    for (auto _ : state)
        drawFrame(w, nullptr);
    state.SetItemsProcessed(state.iterations() * kSprites);
}

void BM_ColorSwappedSprites(benchmark::State& state) {
    Window& w = window();
    if (!w.renderer) {
        state.SkipWithError("no window: run with a display");
        return;
    }
    ColorSwap swap;
    swap.setHue(0.5f);
    swap.setSaturation(-0.2f);
    swap.setBrightness(0.1f);
    for (auto _ : state)
        drawFrame(w, swap.shader.get());
    state.SetItemsProcessed(state.iterations() * kSprites);
}

}  // namespace

// Wall time: the drawing itself runs on the GL driver's threads, not on the timed one.
BENCHMARK(BM_PlainSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_ColorSwappedSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
