// The OpenGL renderer in a real window on a private Xvfb display, read back pixel by pixel.
// Skipped where Xvfb (or a GL context on it) is not available.

#include "support/GlWindowTest.h"

#include <backend/SdlBackend.h>
#include <render/GlRenderer.h>
#include <render/SoftwareRenderer.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

namespace {

using render::BlendMode;
using render::ClipRect;
using render::Quad;

// Draws small scenes with the OpenGL renderer and reads the pixels back to compare them with
// worked-out colours. The helpers build textures and quads and fetch pixels, and near allows for
// rounding in the driver. Quads may wait in a queue, so several tests look at what must be sent
// before a texture, target or state changes. Most tests draw into a small target of their own and
// read that; others use the window itself. Further tests cover the window, clipboard and timing
// side of the backend, and the last one compares the whole picture with the software renderer.
class GlRendererTest : public testing_support::GlWindowTest {
protected:
    void SetUp() override {
        GlWindowTest::SetUp();
        // A skip in the base set-up returns only from that function, so this body still runs and
        // the renderer may be null. The clear gives the window the opaque black that later reads
        // expect around drawn quads.
        if (gl_)
            gl_->clear(0xFF000000);
    }

    static std::shared_ptr<render::Texture> texture(int w, int h,
                                                    std::initializer_list<uint32_t> px) {
        std::vector<uint32_t> pixels(px);
        return gl_->createTexture(w, h, pixels.data());
    }
    // A quad over the whole texture, placed at x, y with size w x h.
    static Quad quad(const render::Texture* t, float x, float y, float w, float h) {
        Quad q;
        q.texture = t;
        // The corners run clockwise from the top left with y pointing down, and the texture
        // coordinates follow the same order. Swapping two of them would twist or mirror the
        // picture.
        q.corners[0] = {x, y, 0, 0};
        q.corners[1] = {x + w, y, 1, 0};
        q.corners[2] = {x + w, y + h, 1, 1};
        q.corners[3] = {x, y + h, 0, 1};
        return q;
    }
    static Quad solid(uint32_t argb, float x, float y, float w, float h) {
        Quad q = quad(nullptr, x, y, w, h);
        // There is no texture, so the colour is carried by the offsets, in units of 0 to 255:
        // 0xFFFF0000 becomes red 255, green 0, blue 0 and alpha 255.
        q.color.redOffset = float((argb >> 16) & 0xFF);
        q.color.greenOffset = float((argb >> 8) & 0xFF);
        q.color.blueOffset = float(argb & 0xFF);
        q.color.alphaOffset = float(argb >> 24);
        return q;
    }
    static std::vector<uint32_t> read(render::RenderTarget* target, int& w, int& h) {
        std::vector<uint32_t> px;
        // A null target reads the window. The size comes back through w and h, and callers need w
        // as the row length to index the pixels.
        EXPECT_TRUE(gl_->readPixels(target, w, h, px));
        return px;
    }
};

// Each channel within `tolerance` of the expected ARGB.
::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance = 2) {
    // Each pass compares one byte, from blue at shift 0 up to alpha at shift 24. Comparing whole
    // numbers would not do: 0xFF7F0080 and 0xFF80007F differ by one in two channels and count as
    // near.
    for (int shift = 0; shift < 32; shift += 8) {
        const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance) {
            char text[64];
            std::snprintf(text, sizeof text, "0x%08X, expected 0x%08X", actual, expected);
            return ::testing::AssertionFailure() << text;
        }
    }
    return ::testing::AssertionSuccess();
}

TEST_F(GlRendererTest, TargetsAndScreenReadBackTopRowFirst) {
    auto target = gl_->createTarget(8, 4);
    gl_->setTarget(target.get());
    gl_->drawQuad(solid(0xFFFF0000, 0, 0, 8, 2));
    int w = 0, h = 0;
    auto px = read(target.get(), w, h);
    ASSERT_EQ(w, 8);
    ASSERT_EQ(h, 4);
    EXPECT_TRUE(near(px[0], 0xFFFF0000));
    // Index 8 + 7 is the last pixel of the second row, the lower edge of the red half. The rows
    // below it were never drawn.
    EXPECT_TRUE(near(px[8 + 7], 0xFFFF0000));
    EXPECT_EQ(px[2 * 8], 0u) << "a new target is transparent";
    EXPECT_EQ(px[3 * 8 + 7], 0u);

    // The target drawn onto the window keeps its top at the top.
    gl_->setTarget(nullptr);
    // The red half must land on window rows 20 and 21. Row 22 gets the transparent half, so the
    // black shows through, and an upside-down copy would put the red there instead.
    gl_->drawQuad(quad(target.get(), 10, 20, 8, 4));
    px = read(nullptr, w, h);
    ASSERT_EQ(w, backend_->windowWidth());
    ASSERT_EQ(h, backend_->windowHeight());
    EXPECT_TRUE(near(px[20 * w + 10], 0xFFFF0000));
    EXPECT_TRUE(near(px[21 * w + 17], 0xFFFF0000));
    EXPECT_TRUE(near(px[22 * w + 10], 0xFF000000));
    EXPECT_TRUE(near(px[19 * w + 10], 0xFF000000));
}

TEST_F(GlRendererTest, StraightAlphaPixelsRoundTripAndComposeOver) {
    auto halfRed = texture(1, 1, {0x80FF0000});
    auto target = gl_->createTarget(4, 1);
    gl_->setTarget(target.get());
    gl_->clear(0x00000000);
    gl_->drawQuad(quad(halfRed.get(), 0, 0, 2, 1));  // onto transparent
    // The clip keeps the blue clear to columns 2 and 3, so the half red already drawn on the left
    // survives. It is lifted again before the next quad.
    gl_->setClip({true, 2, 0, 2, 1});
    gl_->clear(0xFF0000FF);
    gl_->setClip({});
    gl_->drawQuad(quad(halfRed.get(), 2, 0, 2, 1));  // onto opaque blue
    int w = 0, h = 0;
    auto px = read(target.get(), w, h);
    // Colour comes back unmultiplied: half-transparent red keeps red at 0xFF. A premultiplied
    // result would read 0x80800000.
    EXPECT_TRUE(near(px[0], 0x80FF0000));
    // Over opaque blue, red is 255 * 128/255 = 128 and blue is 255 * 127/255 = 127, with alpha
    // full.
    EXPECT_TRUE(near(px[2], 0xFF80007F));
}

TEST_F(GlRendererTest, ColorTransformMultipliesThenOffsets) {
    struct Case {
        render::ColorTransform color;
        uint32_t expected;
    };
    // The texel is 200, 100, 50. In the second case red is 200 * 0.5 + 10 = 110 = 0x6E and blue 50
    // * 2 = 100 = 0x64. In the third, 200 + 100 stops at 255 and 100 - 200 at 0.
    const Case cases[] = {
        {{1, 1, 1, 1, 0, 0, 0, 0}, 0xFFC86432},       {{0.5f, 1, 2, 1, 10, 0, 0, 0}, 0xFF6E6464},
        {{1, 1, 1, 1, 100, -200, 0, 0}, 0xFFFF0032},   // clamped at both ends
        {{0, 0, 0, 1, 255, 255, 255, 0}, 0xFFFFFFFF},  // a white flash
        {{1, 1, 1, 0.5f, 0, 0, 0, 0}, 0x80C86432},
    };
    auto tex = texture(1, 1, {0xFFC86432});
    auto target = gl_->createTarget(1, 1);
    gl_->setTarget(target.get());
    for (const auto& c : cases) {
        // Without this clear the half-transparent last case would be mixed with the white left by
        // the case before it.
        gl_->clear(0);
        Quad q = quad(tex.get(), 0, 0, 1, 1);
        q.color = c.color;
        gl_->drawQuad(q);
        int w = 0, h = 0;
        auto px = read(target.get(), w, h);
        EXPECT_TRUE(near(px[0], c.expected)) << "multiplier r " << c.color.redMultiplier;
    }
}

TEST_F(GlRendererTest, BlendModesOverAnOpaqueBackground) {
    struct Case {
        BlendMode blend;
        uint32_t expected;
    };
    // Source 0xFF808080 over 0xFF4080C0.
    const Case cases[] = {
        {BlendMode::Normal, 0xFF808080},
        {BlendMode::Add, 0xFFC0FFFF},
        {BlendMode::Multiply, 0xFF204060},
        {BlendMode::Screen, 0xFFA0C0E0},
    };
    auto grey = texture(1, 1, {0xFF808080});
    auto target = gl_->createTarget(1, 1);
    gl_->setTarget(target.get());
    for (const auto& c : cases) {
        // The blends read what is already there, so the background is painted afresh for each
        // mode.
        gl_->clear(0xFF4080C0);
        Quad q = quad(grey.get(), 0, 0, 1, 1);
        q.blend = c.blend;
        gl_->drawQuad(q);
        int w = 0, h = 0;
        auto px = read(target.get(), w, h);
        // With source 128 over 64, 128, 192: adding gives 192 and twice a clamped 255; multiplying
        // gives 128 * 64 / 255 = 32, then 64 and 96; screen is the sum less that product, 160, 192
        // and 224.
        EXPECT_TRUE(near(px[0], c.expected)) << "blend " << int(c.blend);
    }
}

TEST_F(GlRendererTest, NearestKeepsTexelsLinearBlendsThem) {
    auto ramp = texture(2, 1, {0xFF000000, 0xFFFFFFFF});
    auto target = gl_->createTarget(4, 1);
    gl_->setTarget(target.get());
    Quad q = quad(ramp.get(), 0, 0, 4, 1);
    q.smooth = false;
    gl_->drawQuad(q);
    int w = 0, h = 0;
    auto px = read(target.get(), w, h);
    // Two texels stretched over four pixels put the pixel centres at u = 0.125, 0.375, 0.625 and
    // 0.875, so nearest sampling gives two black and two white.
    EXPECT_TRUE(near(px[0], 0xFF000000));
    EXPECT_TRUE(near(px[1], 0xFF000000));
    EXPECT_TRUE(near(px[2], 0xFFFFFFFF));
    EXPECT_TRUE(near(px[3], 0xFFFFFFFF));

    q.smooth = true;
    gl_->drawQuad(q);
    px = read(target.get(), w, h);
    // Texel centres lie at 0.25 and 0.75, so the pixel at 0.375 is a quarter of the way to white,
    // 0x40, and the one at 0.625 three quarters, 0xBF. The outer pixels stay pure because sampling
    // stops at the edge and does not wrap round to the other end.
    EXPECT_TRUE(near(px[0], 0xFF000000));
    EXPECT_TRUE(near(px[1], 0xFF404040, 3));
    EXPECT_TRUE(near(px[2], 0xFFBFBFBF, 3));
    EXPECT_TRUE(near(px[3], 0xFFFFFFFF));
}

TEST_F(GlRendererTest, ClipLimitsClearsAndQuadsOnTargetsAndScreen) {
    auto target = gl_->createTarget(8, 8);
    for (render::RenderTarget* where :
         {target.get(), static_cast<render::RenderTarget*>(nullptr)}) {
        gl_->setTarget(where);
        gl_->clear(0xFFFF0000);
        // Covers columns 2 to 4 and rows 1 and 2. OpenGL counts scissor rows from the bottom, and
        // in a target 8 high this box turned over starts at 8 - 1 - 2 = 5, where the blue clip
        // lies. A wrong flip would therefore swap green and blue.
        gl_->setClip({true, 2, 1, 3, 2});
        gl_->clear(0xFF00FF00);
        gl_->setClip({true, 2, 5, 3, 2});
        gl_->drawQuad(solid(0xFF0000FF, 0, 0, 8, 8));
        gl_->setClip({});
        int w = 0, h = 0;
        auto px = read(where, w, h);
        // The row length is the width read back, which is 8 for the target and the window's width
        // on the second pass.
        auto at = [&](int x, int y) { return px[y * w + x]; };
        EXPECT_TRUE(near(at(2, 1), 0xFF00FF00));
        EXPECT_TRUE(near(at(4, 2), 0xFF00FF00));
        EXPECT_TRUE(near(at(5, 2), 0xFFFF0000));
        EXPECT_TRUE(near(at(2, 3), 0xFFFF0000));
        EXPECT_TRUE(near(at(1, 1), 0xFFFF0000));
        EXPECT_TRUE(near(at(2, 5), 0xFF0000FF));
        EXPECT_TRUE(near(at(4, 6), 0xFF0000FF));
        EXPECT_TRUE(near(at(4, 7), 0xFFFF0000));
        EXPECT_TRUE(near(at(5, 5), 0xFFFF0000));
    }
}

TEST_F(GlRendererTest, BatchesQuadsThatShareTheirState) {
    auto a = texture(1, 1, {0xFFFFFFFF});
    auto b = texture(1, 1, {0xFF000000});
    std::vector<Quad> quads;
    for (int i = 0; i < 50; ++i)
        quads.push_back(quad(a.get(), float(i), 0, 1, 1));
    // Fifty quads with the same texture, blend and smoothing need only one draw call. The count is
    // read after endFrame, when nothing is left in the queue.
    gl_->drawQuads(quads.data(), quads.size());
    gl_->endFrame();
    EXPECT_EQ(gl_->drawCallsThisFrame(), 1);

    gl_->beginFrame(backend_->windowWidth(), backend_->windowHeight());
    for (int i = 0; i < 10; ++i) {
        // Neighbouring quads have different textures, so none can join the one before it: ten
        // draws. The additive quad keeps the last texture but changes the blend, and the sharp one
        // changes only the smoothing, which makes twelve.
        Quad q = quad(i % 2 ? a.get() : b.get(), 0, 0, 1, 1);
        gl_->drawQuad(q);
    }
    Quad added = quad(a.get(), 0, 0, 1, 1);
    added.blend = BlendMode::Add;
    gl_->drawQuad(added);
    Quad sharp = added;
    sharp.smooth = false;
    gl_->drawQuad(sharp);
    gl_->endFrame();
    EXPECT_EQ(gl_->drawCallsThisFrame(), 12);
}

TEST_F(GlRendererTest, TexturesFreedOrUpdatedWhileQueuedAreSafe) {
    auto target = gl_->createTarget(2, 1);
    gl_->setTarget(target.get());
    auto red = texture(1, 1, {0xFFFF0000});
    gl_->drawQuad(quad(red.get(), 0, 0, 1, 1));
    const uint32_t green = 0xFF00FF00;
    gl_->updateTexture(*red, &green);  // the queued quad was drawn red first
    // This quad uses the updated pixels, while the one queued before the update must keep the old
    // ones.
    gl_->drawQuad(quad(red.get(), 1, 0, 1, 1));
    auto gone = texture(1, 1, {0xFF0000FF});
    // The blue quad covers both pixels, so reading blue proves it was drawn although its texture
    // is released before the read.
    gl_->drawQuad(quad(gone.get(), 0, 0, 2, 1));
    gone.reset();  // flushed before its GL texture goes
    int w = 0, h = 0;
    auto px = read(target.get(), w, h);
    EXPECT_TRUE(near(px[0], 0xFF0000FF));
    EXPECT_TRUE(near(px[1], 0xFF0000FF));

    gl_->clear(0);
    // Left in the queue on purpose: both its target and its texture are released before anything
    // else is drawn.
    gl_->drawQuad(quad(red.get(), 0, 0, 1, 1));
    target.reset();  // the current target goes: drawing falls back to the screen
    red.reset();
    gl_->drawQuad(solid(0xFFFFFFFF, 0, 0, 1, 1));
    px = read(nullptr, w, h);
    EXPECT_TRUE(near(px[0], 0xFFFFFFFF));
}

// Large pictures go up a band of rows at a time: every row lands where it belongs, on a new
// texture, on an update and from pixels handed over, the last, shorter band included.
TEST_F(GlRendererTest, PicturesTallerThanOneUploadBandArriveWhole) {
    // A row takes 1024 * 4 = 4096 bytes, so 1 MB holds 256 rows and the picture splits into 256,
    // 256 and 188.
    const int w = 1024, h = 700;  // three bands of a 1 MB upload, the last one short
    auto picture = [&](uint32_t salt) {
        std::vector<uint32_t> px(std::size_t(w) * h);
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                // Red holds the low byte of the row and green rises by 60 for every 256 rows, so a
                // band that lands one band off differs in green even where red agrees. The
                // alternating alpha also checks translucent pixels.
                const uint32_t alpha = x % 2 ? 0xC0 : 0xFF;
                px[std::size_t(y) * w + x] = alpha << 24 | uint32_t(y & 0xFF) << 16 |
                                             uint32_t((y >> 8) * 60 + salt) << 8 | (x & 0xFF);
            }
        }
        return px;
    };
    auto drawnPixels = [&](const render::Texture& texture) {
        auto target = gl_->createTarget(w, h);
        gl_->setTarget(target.get());
        Quad q = quad(&texture, 0, 0, float(w), float(h));
        // Target and picture are the same size and sampling is nearest, so each texel lands on
        // exactly one pixel and can be compared by index.
        q.smooth = false;
        gl_->drawQuad(q);
        int rw = 0, rh = 0;
        auto px = read(target.get(), rw, rh);
        // The window is made current again before the local target is released on return.
        gl_->setTarget(nullptr);
        return px;
    };
    auto expectSame = [&](const std::vector<uint32_t>& got, const std::vector<uint32_t>& want) {
        // A fatal check leaves only this lambda, which is enough to keep the loop from indexing
        // pictures of different sizes.
        ASSERT_EQ(got.size(), want.size());
        int wrong = 0;
        for (std::size_t i = 0; i < want.size() && wrong < 5; ++i) {
            if (!near(got[i], want[i]))
                ++wrong, ADD_FAILURE() << "pixel " << i % w << ", " << i / w << ": "
                                       << near(got[i], want[i]).message();
        }
    };
    // The salt shifts green by 30, far beyond the tolerance, so an update that left old rows
    // behind would be noticed.
    const auto first = picture(0), second = picture(30);
    auto made = gl_->createTexture(w, h, first.data());
    expectSame(drawnPixels(*made), first);
    gl_->updateTexture(*made, second.data());
    expectSame(drawnPixels(*made), second);

    // Pixels handed over go back to the system band by band, each only once it is sent.
    auto handed = first;
    // The call empties the vector it is given, so it gets a copy and first stays whole for the
    // comparison.
    auto taken = gl_->createTextureTaking(w, h, handed);
    EXPECT_TRUE(handed.empty());
    expectSame(drawnPixels(*taken), first);
}

// A per-draw shader: paints every covered pixel with its uniform colour.
class FlatShader : public render::GlShaderProgram {
public:
    // Holds only a reference, so the renderer must outlive the shader.
    explicit FlatShader(render::GlRenderer& gl) : gl_(gl) {}
    // Built on first use and kept, so later draws reuse the same program. A failed build leaves
    // zero and is reported through the expectation.
    GLuint program(const render::GlFunctions&) override {
        if (!program_) {
            std::string error;
            program_ = gl_.buildProgram(
                "#version 120\nattribute vec4 openfl_Position;\nuniform mat4 openfl_Matrix;\n"
                "void main() { gl_Position = openfl_Matrix * openfl_Position; }\n",
                "#version 120\nuniform vec4 tint;\nvoid main() { gl_FragColor = tint; }\n", error);
            EXPECT_NE(program_, 0u) << error;
        }
        return program_;
    }
    void applyUniforms(const render::GlDrawState& state) override {
        ++applied;
        // OpenGL sets a uniform on the program in use, so this relies on the renderer having made
        // the shader's program current before the call.
        state.gl->Uniform4f(state.gl->GetUniformLocation(state.program, "tint"), 0, 1, 0, 1);
    }
    int applied = 0;

private:
    render::GlRenderer& gl_;
    GLuint program_ = 0;
};

TEST_F(GlRendererTest, PerDrawShaderUsesItsOwnProgramAndUniforms) {
    FlatShader shader(*gl_);
    auto red = texture(1, 1, {0xFFFF0000});
    auto target = gl_->createTarget(2, 1);
    gl_->setTarget(target.get());
    Quad q = quad(red.get(), 0, 0, 1, 1);
    q.shader = &shader;
    gl_->drawQuad(q);
    // The same texture without the shader: its red pixel shows that the renderer goes back to its
    // own program, and the count of one that the uniforms were applied only for the first quad.
    gl_->drawQuad(quad(red.get(), 1, 0, 1, 1));
    int w = 0, h = 0;
    auto px = read(target.get(), w, h);
    EXPECT_TRUE(near(px[0], 0xFF00FF00));
    EXPECT_TRUE(near(px[1], 0xFFFF0000));
    EXPECT_EQ(shader.applied, 1);
}

TEST_F(GlRendererTest, WindowResizeReportsTheNewClientSize) {
    backend_->setWindowSize(100, 70);
    bool resized = false;
    std::vector<backend::Event> events;
    // The window system answers a resize later, through events, so the test polls for up to five
    // seconds instead of checking at once.
    const double deadline = backend_->now() + 5;
    while (!resized && backend_->now() < deadline) {
        events.clear();
        backend_->pollEvents(events);
        for (const auto& e : events) {
            // Both sides must match, so an event for some size in between does not end the wait.
            if (e.type == backend::EventType::WindowResized && e.width == 100 && e.height == 70) {
                resized = true;
            }
        }
        backend_->waitUntil(backend_->now() + 0.01);
    }
    EXPECT_TRUE(resized);
    EXPECT_EQ(backend_->windowWidth(), 100);
    EXPECT_EQ(backend_->windowHeight(), 70);
}

TEST_F(GlRendererTest, FullscreenFillsTheScreenAndComesBack) {
    const int w = backend_->windowWidth(), h = backend_->windowHeight();
    backend_->setFullscreen(true);
    EXPECT_TRUE(backend_->isFullscreen());
    // Polls until the window has the wanted size and gives up with false after five seconds, so a
    // change that never arrives fails the test instead of hanging it.
    auto settled = [&](int wantW, int wantH) {
        const double deadline = backend_->now() + 5;
        std::vector<backend::Event> events;
        while (backend_->now() < deadline) {
            backend_->pollEvents(events);
            if (backend_->windowWidth() == wantW && backend_->windowHeight() == wantH)
                return true;
            backend_->waitUntil(backend_->now() + 0.01);
        }
        return false;
    };
    EXPECT_TRUE(settled(640, 480)) << "the desktop's size, as the display has no other mode";
    // Leaving fullscreen must bring back the size noted at the start, not merely clear the flag.
    backend_->setFullscreen(false);
    EXPECT_FALSE(backend_->isFullscreen());
    EXPECT_TRUE(settled(w, h));
}

TEST_F(GlRendererTest, ClipboardRoundTrips) {
    backend_->setClipboardText("#FF00AA");
    EXPECT_EQ(backend_->clipboardText(), "#FF00AA");
}

TEST_F(GlRendererTest, WaitUntilNeverReturnsEarly) {
    // Covers a deadline that has already come, one well under a millisecond and longer ones, since
    // sleeping in coarse steps could wake too soon.
    for (double step : {0.0, 0.0003, 0.002, 0.012}) {
        const double target = backend_->now() + step;
        backend_->waitUntil(target);
        EXPECT_GE(backend_->now(), target);
    }
}

// Without any display the window fails and alerts go to stderr instead of blocking on a box.
TEST(SdlBackendWithoutDisplay, AlertsGoToStderrAndNoWindowOpens) {
    // This style runs the test binary anew for the child instead of carrying on from a bare fork,
    // which matters once other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The body runs in a child process, so the changed environment does not reach the other tests.
    // It must exit with 0, which means no window opened, and its stderr must contain the title
    // followed by the message.
    EXPECT_EXIT(
        {
            unsetenv("DISPLAY");
            unsetenv("WAYLAND_DISPLAY");
            setenv("SDL_VIDEODRIVER", "x11", 1);
            auto b = backend::createSdlBackend();
            const bool opened = b->createWindow(backend::WindowAttributes{});
            b->alert("something broke", "Error!");
            b->renderer().clear(0);  // a renderer that draws nothing, never a crash
            std::exit(opened ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "Error!\nsomething broke");
}

// One scene with every feature, for comparing renderers.
void drawScene(render::Renderer& r, std::vector<uint32_t>& out) {
    std::vector<uint32_t> pattern(8 * 8);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            // Half-transparent texels on every third diagonal, mixed with a checkered blue, make
            // errors in position, alpha or channel order show up in the comparison.
            const uint32_t alpha = (x + y) % 3 == 0 ? 0x80 : 0xFF;
            pattern[y * 8 + x] = (alpha << 24) | uint32_t(x * 32) << 16 | uint32_t(y * 32) << 8 |
                                 uint32_t(((x ^ y) & 1) * 0xE0);
        }
    }
    auto tex = r.createTexture(8, 8, pattern.data());
    auto grey = std::vector<uint32_t>{0xFF808080};
    auto greyTex = r.createTexture(1, 1, grey.data());
    auto canvas = r.createTarget(64, 48);
    auto inner = r.createTarget(8, 8);

    // A translucent target with a picture inside it is later drawn onto the canvas, so the scene
    // also covers using one target as the texture of another.
    r.setTarget(inner.get());
    r.clear(0x80FF8000);
    auto place = [](const render::Texture* t, float x, float y, float w, float h) {
        Quad q;
        q.texture = t;
        q.corners[0] = {x, y, 0, 0};
        q.corners[1] = {x + w, y, 1, 0};
        q.corners[2] = {x + w, y + h, 1, 1};
        q.corners[3] = {x, y + h, 0, 1};
        return q;
    };
    r.drawQuad(place(tex.get(), 2, 2, 4, 4));

    r.setTarget(canvas.get());
    r.clear(0xFF203040);
    Quad q = place(tex.get(), 4, 4, 16, 16);
    // Doubling an 8 x 8 picture with nearest sampling gives clean 2 x 2 blocks, so filtering
    // differences cannot hide errors in the colour steps.
    q.smooth = false;
    r.drawQuad(q);
    q = place(tex.get(), 24, 4, 16, 16);
    q.color = {0.5f, 0.8f, 1, 0.7f, 0, 0, 0, 0};
    q.smooth = false;
    r.drawQuad(q);
    q = place(tex.get(), 44, 4, 16, 16);
    q.color = {1, 1, 1, 1, 40, -30, 20, 0};
    q.smooth = false;
    r.drawQuad(q);
    const BlendMode blends[] = {BlendMode::Add, BlendMode::Multiply, BlendMode::Screen};
    for (int i = 0; i < 3; ++i) {
        q = place(tex.get(), 4 + i * 20.0f, 24, 16, 16);
        q.smooth = false;
        r.drawQuad(q);
        // The grey strip covers only rows 28 to 35 of a picture spanning 24 to 39, which leaves
        // plain rows above and below each blend.
        Quad over = place(greyTex.get(), 4 + i * 20.0f, 28, 16, 8);
        over.blend = blends[i];
        r.drawQuad(over);
    }
    // The wash below spans the full width from row 40, but only columns 8 to 27 of rows 42 to 45
    // may change.
    r.setClip({true, 8, 42, 20, 4});
    Quad wash;
    wash.corners[0] = {0, 40, 0, 0};
    wash.corners[1] = {64, 40, 0, 0};
    wash.corners[2] = {64, 48, 0, 0};
    wash.corners[3] = {0, 48, 0, 0};
    wash.color = {1, 1, 1, 0.5f, 255, 255, 255, 255};
    r.drawQuad(wash);
    r.setClip({});
    q = place(inner.get(), 40, 40, 8, 8);
    q.smooth = false;
    r.drawQuad(q);
    q = place(tex.get(), 48, 24, 16, 16);  // magnified, filtered
    r.drawQuad(q);
    int w = 0, h = 0;
    r.readPixels(canvas.get(), w, h, out);
}

// The window and the headless offscreen buffer must show the same picture.
TEST_F(GlRendererTest, DrawsWhatTheSoftwareRendererDraws) {
    std::vector<uint32_t> gpu, cpu;
    drawScene(*gl_, gpu);
    render::SoftwareRenderer software;
    software.beginFrame(64, 48);
    drawScene(software, cpu);
    software.endFrame();
    ASSERT_EQ(gpu.size(), 64u * 48u);
    ASSERT_EQ(cpu.size(), gpu.size());
    // Two blank pictures would agree perfectly, so the first pixel's colour must not fill the
    // whole image.
    ASSERT_NE(std::count(gpu.begin(), gpu.end(), gpu[0]), long(gpu.size())) << "a blank picture";
    int different = 0;
    for (std::size_t i = 0; i < gpu.size(); ++i) {
        if (!near(gpu[i], cpu[i], 3)) {
            // Every differing pixel is counted, but only the first five are described, to keep a
            // failure readable.
            if (++different <= 5) {
                ADD_FAILURE() << "pixel (" << i % 64 << ", " << i / 64
                              << "): " << near(gpu[i], cpu[i], 3).message();
            }
        }
    }
    EXPECT_EQ(different, 0);
}

}  // namespace
