// Frames through the recorder: one that would show the picture already shown is neither drawn
// nor shown, and every change of what a frame would show lets it through, drawn in order.

#include <render/FrameRecorder.h>
#include <render/SoftwareRenderer.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

namespace {

using render::FrameRecorder;
using render::Quad;

Quad rect(float x, float y, const render::Texture* texture) {
    Quad q;
    q.texture = texture;
    q.corners[0] = {x, y, 0, 0};
    q.corners[1] = {x + 4, y, 1, 0};
    q.corners[2] = {x + 4, y + 4, 1, 1};
    q.corners[3] = {x, y + 4, 0, 1};
    q.smooth = false;
    return q;
}

// What a frame of the scene holds; a change hooks in where it acts.
struct Scene {
    int width = 16, height = 16;
    uint32_t background = 0xFF000000;
    render::ClipRect clip;
    std::vector<Quad> quads;
    std::function<void(FrameRecorder&)> midFrame;  // between the quads and the end

    void draw(FrameRecorder& frames) const {
        frames.beginFrame(width, height);
        frames.setTarget(nullptr);
        frames.setClip(clip);
        frames.clear(background);
        frames.drawQuads(quads.data(), quads.size());
        if (midFrame)
            midFrame(frames);
        frames.endFrame();
    }
};

uint32_t pixel(render::SoftwareRenderer& r, int x, int y) {
    int w = 0, h = 0;
    std::vector<uint32_t> argb;
    r.readPixels(nullptr, w, h, argb);
    return argb.at(std::size_t(y) * w + x);
}

class FrameRecorderTest : public ::testing::Test {
protected:
    void SetUp() override {
        frames.use(inner);
        const uint32_t red[16] = {0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000,
                                  0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000,
                                  0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000,
                                  0xFFFF0000, 0xFFFF0000, 0xFFFF0000, 0xFFFF0000};
        texture = inner.createTexture(4, 4, red);
        scene.quads = {rect(2, 2, texture.get()), rect(8, 8, nullptr)};
    }
    // Draws the scene; true when the frame reached the screen.
    bool shown(const Scene& s) {
        const auto calls = inner.drawCalls;
        s.draw(frames);
        EXPECT_EQ(frames.frameShown(), inner.drawCalls != calls)
            << "a frame is drawn exactly when it is shown";
        return frames.frameShown();
    }

    render::SoftwareRenderer inner;
    FrameRecorder frames;
    std::shared_ptr<render::Texture> texture;
    Scene scene;
};

TEST_F(FrameRecorderTest, TheSameFrameAgainIsNotDrawnUntilTheRefresh) {
    EXPECT_TRUE(shown(scene));
    for (int i = 1; i < FrameRecorder::kRefreshFrames; ++i)
        ASSERT_FALSE(shown(scene)) << "frame " << i;
    EXPECT_TRUE(shown(scene)) << "the picture is renewed now and then";
    EXPECT_EQ(pixel(inner, 3, 3), 0xFFFF0000u);

    FrameRecorder::disabled = true;
    EXPECT_TRUE(shown(scene));
    FrameRecorder::disabled = false;
}

TEST_F(FrameRecorderTest, EveryChangeOfTheFrameLetsItThrough) {
    auto other = inner.createTexture(4, 4, std::vector<uint32_t>(16, 0xFFFF0000).data());
    const struct {
        const char* name;
        std::function<void(Scene&)> change;
    } cases[] = {
        {"a quad moved by a fraction", [](Scene& s) { s.quads[0].corners[2].x += 0.01f; }},
        {"a texture coordinate", [](Scene& s) { s.quads[0].corners[1].u = 0.5f; }},
        {"a colour", [](Scene& s) { s.quads[1].color.alphaMultiplier = 0.5f; }},
        {"a blend", [](Scene& s) { s.quads[1].blend = render::BlendMode::Add; }},
        {"smoothing", [](Scene& s) { s.quads[0].smooth = true; }},
        {"another texture of the same pixels", [&](Scene& s) { s.quads[0].texture = other.get(); }},
        {"a quad fewer", [](Scene& s) { s.quads.pop_back(); }},
        {"a quad more", [](Scene& s) { s.quads.push_back(s.quads[0]); }},
        {"the background", [](Scene& s) { s.background = 0xFF000010; }},
        {"the clip",
         [](Scene& s) {
             s.clip = {true, 0, 0, 8, 8};
         }},
        {"the window size", [](Scene& s) { s.width = 17; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Scene changed = scene;
        c.change(changed);
        shown(scene);
        ASSERT_FALSE(shown(scene));
        EXPECT_TRUE(shown(changed));
        EXPECT_FALSE(shown(changed));
        EXPECT_TRUE(shown(scene));
    }
}

TEST_F(FrameRecorderTest, ChangedPixelsAndWhatCannotBeToldApartAreDrawn) {
    shown(scene);
    ASSERT_FALSE(shown(scene));

    // The texture's pixels uploaded again between frames.
    const std::vector<uint32_t> blue(16, 0xFF0000FF);
    inner.updateTexture(*texture, blue.data());
    EXPECT_TRUE(shown(scene));
    EXPECT_EQ(pixel(inner, 3, 3), 0xFF0000FFu);
    EXPECT_FALSE(shown(scene));

    // An upload in the middle of a frame: the quads before it keep the old pixels.
    const std::vector<uint32_t> green(16, 0xFF00FF00);
    Scene upload = scene;
    upload.midFrame = [&](FrameRecorder& f) {
        f.updateTexture(*texture, green.data());
        const Quad after = rect(10, 2, texture.get());
        f.drawQuads(&after, 1);
    };
    EXPECT_TRUE(shown(upload));
    EXPECT_EQ(pixel(inner, 3, 3), 0xFF0000FFu);
    EXPECT_EQ(pixel(inner, 11, 3), 0xFF00FF00u);

    // A quad with a shader of its own: its uniforms may have moved.
    render::Shader shader;
    Scene shaded = scene;
    shaded.quads[1].shader = &shader;
    shown(shaded);
    EXPECT_TRUE(shown(shaded));
    EXPECT_TRUE(shown(shaded));

    // A picture drawn into a target and then shown: the target's pixels are new each time.
    auto canvas = inner.createTarget(4, 4);
    Scene composed = scene;
    composed.midFrame = [&](FrameRecorder& f) {
        f.setTarget(canvas.get());
        f.clear(0xFFFFFFFF);
        f.setTarget(nullptr);
        const Quad q = rect(10, 10, canvas.get());
        f.drawQuads(&q, 1);
    };
    shown(composed);
    EXPECT_TRUE(shown(composed));
    EXPECT_EQ(pixel(inner, 11, 11), 0xFFFFFFFFu);

    // A new renderer underneath has none of the old picture.
    shown(scene);
    ASSERT_FALSE(shown(scene));
    render::SoftwareRenderer fresh;
    frames.use(fresh);
    scene.draw(frames);
    EXPECT_TRUE(frames.frameShown());
    frames.use(inner);
}

}  // namespace
