// Shaded sprites drawn by the OpenGL renderer in a window on a private Xvfb display and read
// back. Skipped where Xvfb (or a GL context on it) is not available.

#include "ColorSwap.h"
#include "WiggleEffect.h"
#include "support/GlWindowTest.h"

#include <Log.h>
#include <backend/SdlBackend.h>
#include <flixel/addons/display/FlxRuntimeShader.h>
#include <openfl/display/GlShaderPrograms.h>
#include <render/GlRenderer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

using render::Quad;

// Draws tiny pixel arrays through a shader into an offscreen target and compares what is read back
// with worked-out colours. Every picture goes through draw(), and near() and sameImage() compare
// the results within a tolerance per channel. Colours are 0xAARRGGBB with straight alpha.
// Parameters stay on a shader between draws, so tests change one and draw again. The renderer and
// window are shared by the whole suite, so a test that replaces them has to leave an open window
// with a begun frame behind.
class ShaderPixels : public testing_support::GlWindowTest {
protected:
    static void TearDownTestSuite() {
        // The programs are filed under the renderer's function table, so they are dropped while
        // gl_ can still be dereferenced, before the base class tears down. The check covers a
        // suite that has no renderer.
        if (gl_)
            openfl::display::GlShaderPrograms::forget(gl_->functions());
        GlWindowTest::TearDownTestSuite();
    }

    // Draws the whole texture 1:1 (nearest sampling) into a fresh transparent target.
    static std::vector<uint32_t> draw(const std::vector<uint32_t>& pixels, int w, int h,
                                      const render::Shader* shader, float alpha = 1.0f) {
        auto texture = gl_->createTexture(w, h, pixels.data());
        auto target = gl_->createTarget(w, h);
        gl_->setTarget(target.get());
        // Clearing to transparent means the pixels read back carry the sprite's own alpha, not
        // that of a background.
        gl_->clear(0x00000000);
        Quad q;
        q.texture = texture.get();
        // Each corner is x, y, u, v, going round from the top left. The texture's full 0 to 1
        // range covers exactly w x h pixels, so each texel lands on one pixel.
        q.corners[0] = {0, 0, 0, 0};
        q.corners[1] = {float(w), 0, 1, 0};
        q.corners[2] = {float(w), float(h), 1, 1};
        q.corners[3] = {0, float(h), 0, 1};
        q.smooth = false;
        q.shader = shader;
        q.color.alphaMultiplier = alpha;
        gl_->drawQuad(q);
        int rw = 0, rh = 0;
        std::vector<uint32_t> out;
        EXPECT_TRUE(gl_->readPixels(target.get(), rw, rh, out));
        // The target is unset before it is destroyed at the end of this method, so the renderer is
        // not left drawing into it.
        gl_->setTarget(nullptr);
        EXPECT_EQ(rw, w);
        EXPECT_EQ(rh, h);
        return out;
    }
};

std::string hex(uint32_t v) {
    // "0x" and eight digits take 10 characters plus the terminator, which fits in 16.
    char text[16];
    std::snprintf(text, sizeof text, "0x%08X", v);
    return text;
}

// Every channel within `tolerance`; fully transparent pixels compare equal whatever their colour.
::testing::AssertionResult near(uint32_t actual, uint32_t expected, int tolerance = 3) {
    if ((actual >> 24) == 0 && (expected >> 24) == 0)
        return ::testing::AssertionSuccess();
    for (int shift = 0; shift < 32; shift += 8) {
        // The bytes are widened to int so that the difference can go negative; in unsigned
        // arithmetic 0x10 - 0x12 would wrap to a huge value.
        const int a = int((actual >> shift) & 0xFF), e = int((expected >> shift) & 0xFF);
        if (std::abs(a - e) > tolerance)
            return ::testing::AssertionFailure() << hex(actual) << ", expected " << hex(expected);
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult sameImage(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b,
                                     int tolerance = 3) {
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes differ";
    for (std::size_t i = 0; i < a.size(); ++i) {
        // The failure from near() already holds both colours, and the index is added to it, so the
        // message points to the first pixel that differs.
        auto r = near(a[i], b[i], tolerance);
        if (!r)
            return r << " at pixel " << i;
    }
    return ::testing::AssertionSuccess();
}

// Straight-alpha test colours: saturated, mixed, half transparent, transparent.
const std::vector<uint32_t> kSwatch = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFF336699,
                                       0x80CC8844, 0xFFFFFFFF, 0xFF000000, 0x00000000};

// Zero is the neutral setting for all three components, so the swatch must come through the colour
// conversion unchanged, half-transparent texel included.
TEST_F(ShaderPixels, ColorSwapAtZeroLeavesTheSpriteUnchanged) {
    ColorSwap swap;
    EXPECT_TRUE(sameImage(draw(kSwatch, 8, 1, swap.shader.get()), kSwatch));
}

TEST_F(ShaderPixels, DefaultProgramsDrawTheSpriteAsIs) {
    haxe::Log::Capture quiet;
    openfl::display::GraphicsShader plain;
    flixel::addons::display::FlxRuntimeShader runtime;
    EXPECT_TRUE(sameImage(draw(kSwatch, 8, 1, &plain), kSwatch));
    EXPECT_TRUE(sameImage(draw(kSwatch, 8, 1, &runtime), kSwatch));
    // Half of 255 is 127.5, hence alpha 0x80. The red stays at 0xFF because the colour read back
    // is not multiplied by alpha.
    auto half = draw({0xFFFF0000}, 1, 1, &runtime, 0.5f);
    EXPECT_TRUE(near(half[0], 0x80FF0000, 4));
    EXPECT_FALSE(quiet.contains("Error"));
}

TEST_F(ShaderPixels, HueHalfTurnsRedIntoCyanAndWrapsWholeTurns) {
    ColorSwap swap;
    // Hue is counted in turns. Red at 0 moves to 0.5, which is cyan, and green at 1/3 moves to
    // 5/6, which is magenta.
    swap.setHue(0.5f);
    auto half = draw(kSwatch, 8, 1, swap.shader.get());
    EXPECT_TRUE(near(half[0], 0xFF00FFFF));
    EXPECT_TRUE(near(half[1], 0xFFFF00FF));
    EXPECT_TRUE(near(half[5], 0xFFFFFFFF)) << "white has no hue";

    swap.setHue(1.0f);
    EXPECT_TRUE(sameImage(draw(kSwatch, 8, 1, swap.shader.get()), kSwatch));
    swap.setHue(0.75f);
    auto threeQuarters = draw(kSwatch, 8, 1, swap.shader.get());
    swap.setHue(-0.25f);
    EXPECT_TRUE(sameImage(draw(kSwatch, 8, 1, swap.shader.get()), threeQuarters));
    // Proves that the equal pair above was really recoloured; two pictures the shader had left
    // alone would match as well.
    EXPECT_FALSE(sameImage(threeQuarters, kSwatch));
}

TEST_F(ShaderPixels, SaturationAndBrightnessLimits) {
    ColorSwap swap;
    swap.setSaturation(-1.0f);
    auto grey = draw(kSwatch, 8, 1, swap.shader.get());
    // Without saturation each channel takes the largest of the three: 0xFF for pure red, 0x99 for
    // 0x336699 and 0xCC for 0xCC8844.
    EXPECT_TRUE(near(grey[0], 0xFFFFFFFF)) << "grey at the colour's value";
    EXPECT_TRUE(near(grey[3], 0xFF999999));
    EXPECT_TRUE(near(grey[4], 0x80CCCCCC, 4)) << "alpha is kept";

    swap.setSaturation(2.0f);
    auto full = draw(kSwatch, 8, 1, swap.shader.get());
    // Saturation is limited to 1. The smallest channel drops to 0, the largest stays 0x99, and the
    // middle one, halfway between them before, ends at half of 0x99, about 0x4C.
    EXPECT_TRUE(near(full[3], 0xFF004C99)) << "fully saturated, not more";

    // Saturation is put back first, since it would otherwise still be applied to the brightness
    // draws.
    swap.setSaturation(0.0f);
    swap.setBrightness(-1.0f);
    auto black = draw(kSwatch, 8, 1, swap.shader.get());
    // Index 4 is half transparent and checked on its own below; 6 is black to begin with and 7 is
    // transparent, so neither would show anything.
    for (int i : {0, 1, 2, 3, 5})
        EXPECT_TRUE(near(black[std::size_t(i)], 0xFF000000)) << i;
    EXPECT_TRUE(near(black[4], 0x80000000, 4));

    swap.setBrightness(1.0f);
    auto bright = draw(kSwatch, 8, 1, swap.shader.get());
    // The limit acts on each channel after the conversion back to RGB: 0x33 becomes 0x66, 0x66
    // becomes 0xCC, and 0x99 would pass 0xFF and stops there. Limiting the value before the
    // conversion would give 0xFF55AAFF instead.
    EXPECT_TRUE(near(bright[3], 0xFF66CCFF)) << "value doubled, clipped at 1";
}

TEST_F(ShaderPixels, OutlineWhitensTransparentTexelsThreeAwayFromOpaqueOnes) {
    // With a single opaque texel at index 0, the index of any other texel is also its distance
    // from it.
    std::vector<uint32_t> strip(12, 0x00000000);
    strip[0] = 0xFFFF0000;
    ColorSwap swap;
    swap.shader->awesomeOutline().value = {true};
    auto out = draw(strip, 12, 1, swap.shader.get());
    EXPECT_TRUE(near(out[0], 0xFFFF0000)) << "opaque texels keep their colour";
    EXPECT_TRUE(near(out[3], 0xFFFFFFFF)) << "three texels right of the opaque one";
    EXPECT_TRUE(near(out[4], 0x00000000)) << "four away";
    EXPECT_TRUE(near(out[8], 0x00000000)) << "far away";

    swap.shader->awesomeOutline().value = {false};
    // The same texel stays clear with the flag off, so the white seen before came from the
    // outline.
    EXPECT_TRUE(near(draw(strip, 12, 1, swap.shader.get())[3], 0x00000000));
}

TEST_F(ShaderPixels, SpriteAlphaHalvesCoverage) {
    ColorSwap swap;
    auto out = draw({0xFFFF0000, 0xFF336699}, 2, 1, swap.shader.get(), 0.5f);
    EXPECT_TRUE(near(out[0], 0x80FF0000, 4));
    EXPECT_TRUE(near(out[1], 0x80336699, 4));
}

// An 8 x 8 picture whose red channel names the column and green the row.
std::vector<uint32_t> grid() {
    std::vector<uint32_t> px(64);
    // Steps of 32 are far above the tolerance of 3, so a shift by a single texel shows, and the
    // largest, 7 x 32 = 224, still fits in a byte. Column 3 of row 5 is 0xFF60A000.
    for (uint32_t y = 0; y < 8; ++y)
        for (uint32_t x = 0; x < 8; ++x)
            px[y * 8 + x] = 0xFF000000 | (x * 32) << 16 | (y * 32) << 8;
    return px;
}

TEST_F(ShaderPixels, WiggleWithoutAmplitudeOrWithUnknownPatternIsUndistorted) {
    const auto picture = grid();
    WiggleEffect effect;
    WiggleShader& s = *effect.shader;
    // The holder sets nothing but the clock, so the other parameters are filled in here before the
    // first draw.
    s.uTime().value = {1.3f};
    s.uSpeed().value = {2.0f};
    s.uFrequency().value = {5.0f};
    s.uWaveAmplitude().value = {0.0f};
    for (int type = 0; type <= 4; ++type) {
        s.effectType().value = {type};
        EXPECT_TRUE(sameImage(draw(picture, 8, 8, &s), picture)) << "pattern " << type;
    }
    s.uWaveAmplitude().value = {0.2f};
    // None of these is one of the patterns 0 to 4, so the picture must stay as it is although the
    // amplitude is no longer zero.
    for (int type : {5, 17, -1}) {
        s.effectType().value = {type};
        EXPECT_TRUE(sameImage(draw(picture, 8, 8, &s), picture)) << "pattern " << type;
    }
    // The counter-check: with the same amplitude, a known pattern does change the picture, so the
    // matches above are not due to a setting that has no effect.
    s.effectType().value = {WiggleShader::EFFECT_TYPE_WAVY};
    EXPECT_FALSE(sameImage(draw(picture, 8, 8, &s), picture));
}

TEST_F(ShaderPixels, DreamyShiftsEachRowBySineOfItsHeight) {
    const auto picture = grid();
    WiggleEffect effect;
    WiggleShader& s = *effect.shader;
    const float t = 0.4f, speed = 1.5f, frequency = 3.14159265f, amplitude = 0.25f;
    s.effectType().value = {WiggleShader::EFFECT_TYPE_DREAMY};
    s.uTime().value = {t};
    s.uSpeed().value = {speed};
    s.uFrequency().value = {frequency};
    s.uWaveAmplitude().value = {amplitude};
    auto out = draw(picture, 8, 8, &s);
    int checked = 0;
    for (int y = 0; y < 8; ++y) {
        // The shader runs at pixel centres, hence the half. In row 0, v is 0.0625 and the sine of
        // 0.196 + 0.6 is about 0.715, which times 0.25 and 8 texels shifts the row by about 1.43.
        // Column 0 then samples at 0.5 + 1.43 = 1.93 and shows the picture's column 1.
        const double v = (y + 0.5) / 8.0;
        for (int x = 0; x < 8; ++x) {
            const double u = (x + 0.5) / 8.0 + std::sin(v * frequency + t * speed) * amplitude;
            const double texel = u * 8.0;
            // So close to an edge, a small rounding difference on the GPU could pick the
            // neighbouring texel.
            if (std::abs(texel - std::round(texel)) < 0.05)
                continue;  // on a texel edge
            // Coordinates past the border repeat the outermost column: column 7 of row 0 samples
            // at about 8.93 and shows column 7.
            const int column = std::clamp(int(std::floor(texel)), 0, 7);
            EXPECT_TRUE(near(out[std::size_t(y * 8 + x)], picture[std::size_t(y * 8 + column)]))
                << "row " << y << ", column " << x;
            ++checked;
        }
    }
    // The shift is the same along a row, so the edge check drops rows of eight pixels at a time.
    // More than 40 therefore means that at least six of the eight rows were compared.
    EXPECT_GT(checked, 40);
}

TEST_F(ShaderPixels, IdenticalTextsLinkOneProgram) {
    ColorSwap a, b;
    auto& programs = openfl::display::GlShaderPrograms::of(gl_->functions());
    const GLuint pa = programs.programFor(*a.shader);
    // Zero is OpenGL's name for "no program".
    EXPECT_NE(pa, 0u);
    EXPECT_EQ(programs.programFor(*b.shader), pa);
    WiggleEffect wiggle;
    EXPECT_NE(programs.programFor(*wiggle.shader), pa);
}

// A renderer made after another one went away (often at the same address) links its own
// programs instead of reusing names from the dead context.
TEST_F(ShaderPixels, ANewContextBuildsItsProgramsAgain) {
    ColorSwap swap;
    swap.setHue(0.5f);
    // This draw links the program on the first context, so there is an old name that could wrongly
    // be reused later.
    EXPECT_TRUE(near(draw({0xFFFF0000}, 1, 1, swap.shader.get())[0], 0xFF00FFFF));

    // The frame is ended before its window closes, and a new one is begun after reopening because
    // the draws below, and the tests that follow, need it.
    gl_->endFrame();
    closeWindow();
    ASSERT_TRUE(openWindow());
    gl_->beginFrame(backend_->windowWidth(), backend_->windowHeight());

    EXPECT_TRUE(near(draw({0xFFFF0000}, 1, 1, swap.shader.get())[0], 0xFF00FFFF));
    WiggleEffect wiggle;  // a second program on the new context
    wiggle.shader->uWaveAmplitude().value = {0.0f};
    EXPECT_TRUE(near(draw({0xFF336699}, 1, 1, wiggle.shader.get())[0], 0xFF336699));
}

TEST_F(ShaderPixels, ACompileErrorIsTracedAndTheSpriteDrawsPlain) {
    haxe::Log::Capture capture;
    flixel::addons::display::FlxRuntimeShader broken(
        std::string("#pragma header\nvoid main() { gl_FragColor = nonsense; }\n"));
    // The undeclared name makes compilation fail at this first draw, not when the shader object is
    // made.
    auto out = draw({0xFFFF0000}, 1, 1, &broken);
    EXPECT_TRUE(capture.contains("Error compiling fragment shader"));
    EXPECT_TRUE(capture.contains("engine/openfl/display/GlShaderPrograms.cpp:"));
    EXPECT_TRUE(near(out[0], 0xFFFF0000));
    // It is not tried again on the next draw.
    capture.clear();
    draw({0xFFFF0000}, 1, 1, &broken);
    EXPECT_FALSE(capture.contains("Error compiling"));
}

TEST_F(ShaderPixels, RuntimeShaderParametersReachTheProgram) {
    haxe::Log::Capture quiet;
    flixel::addons::display::FlxRuntimeShader shader(std::string(R"(#pragma header
uniform vec4 uTint;
uniform mat2 uSwap;
uniform bool uUse;
void main() {
	vec4 c = flixel_texture2D(bitmap, openfl_TextureCoordv);
	vec2 rg = uSwap * c.rg;
	gl_FragColor = uUse ? vec4(rg, c.b, c.a) * uTint : c;
}
)"));
    shader.setFloatArray("uTint", {1.0f, 1.0f, 0.5f, 1.0f});
    shader.setFloatArray("uSwap", {0, 1, 1, 0});  // column by column: swaps red and green
    shader.setBool("uUse", true);
    // Red 0x20 and green 0xC0 change places, and the tint halves blue from 0xFF to about 0x80,
    // giving 0xFFC02080. Had uUse not arrived, the input colour would come back.
    auto out = draw({0xFF20C0FF}, 1, 1, &shader);
    EXPECT_TRUE(near(out[0], 0xFFC02080));
}

}  // namespace
