// The offscreen renderer: coverage, sampling, colour transforms, blending and clipping.

#include <render/SoftwareRenderer.h>

#include <gtest/gtest.h>

#include <set>

namespace {

using render::BlendMode;
using render::Quad;

// Corners run clockwise on screen from the top left, with texture coordinates going from 0 to 1.
// Tests that mirror a quad rely on this order. Smoothing is off so that texels come out unmixed.
Quad rect(float x0, float y0, float x1, float y1, const render::Texture* tex = nullptr) {
    Quad q;
    q.texture = tex;
    q.corners[0] = {x0, y0, 0, 0};
    q.corners[1] = {x1, y0, 1, 0};
    q.corners[2] = {x1, y1, 1, 1};
    q.corners[3] = {x0, y1, 0, 1};
    q.smooth = false;
    return q;
}

// Gives an untextured quad its colour through the offsets, which count from 0 to 255: 0x80FFFFFF
// becomes 255 for red, green and blue and 128 for alpha.
Quad solid(float x0, float y0, float x1, float y1, uint32_t argb) {
    Quad q = rect(x0, y0, x1, y1);
    q.color.redOffset = float((argb >> 16) & 0xFF);
    q.color.greenOffset = float((argb >> 8) & 0xFF);
    q.color.blueOffset = float(argb & 0xFF);
    q.color.alphaOffset = float(argb >> 24);
    return q;
}

struct Frame {
    render::SoftwareRenderer r;
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    explicit Frame(int width = 16, int height = 16, uint32_t background = 0xFF000000) {
        r.beginFrame(width, height);
        r.clear(background);
    }
    // Reads the whole screen back on each call, so it also sees what was drawn since the last one.
    // The read must come first because it sets w, the row length used in the index.
    uint32_t at(int x, int y) {
        r.readPixels(nullptr, w, h, px);
        return px[size_t(y) * w + x];
    }
};

TEST(SoftwareRendererTest, AQuadCoversTheExactPixelsAndItsDiagonalOnce) {
    Frame f;
    // Half-transparent white: a pixel drawn twice would come out brighter.
    f.r.drawQuad(solid(2, 3, 10, 7, 0x80FFFFFF));
    std::set<uint32_t> inside;
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const uint32_t p = f.at(x, y);
            if (x >= 2 && x < 10 && y >= 3 && y < 7) {
                // The covered pixels share one set, so a gap or a double draw along the diagonal
                // would add a second colour to it.
                inside.insert(p);
            } else {
                EXPECT_EQ(p, 0xFF000000u) << x << "," << y;
            }
        }
    }
    ASSERT_EQ(inside.size(), 1u);
    // White at alpha 128 over black gives 255 * 128 / 255 = 128, give or take rounding.
    EXPECT_NEAR(int(*inside.begin() & 0xFF), 0x80, 1);
}

TEST(SoftwareRendererTest, TexturesAreMappedFlippedAndTinted) {
    Frame f;
    const uint32_t texels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
    auto tex = f.r.createTexture(2, 2, texels);
    // Two texels over four pixels each way: every texel fills a 2 x 2 block, and each corner of
    // the quad shows a different one.
    Quad q = rect(0, 0, 4, 4, tex.get());
    f.r.drawQuad(q);
    EXPECT_EQ(f.at(0, 0), 0xFFFF0000u);
    EXPECT_EQ(f.at(3, 0), 0xFF00FF00u);
    EXPECT_EQ(f.at(0, 3), 0xFF0000FFu);
    EXPECT_EQ(f.at(3, 3), 0xFFFFFFFFu);

    // Mirrored: the corners carry their texels with them.
    Quad m = rect(8, 0, 12, 4, tex.get());
    // Exchanging u between the left and right corners of both rows puts the red texel on the
    // right. There the tint halves 255 to 127.5, rounded to 0x80; the green texel has no red to
    // lose.
    std::swap(m.corners[0].u, m.corners[1].u);
    std::swap(m.corners[2].u, m.corners[3].u);
    m.color.redMultiplier = 0.5f;  // tint
    f.r.drawQuad(m);
    EXPECT_EQ(f.at(8, 0), 0xFF00FF00u);
    EXPECT_EQ(f.at(11, 0), 0xFF800000u);
}

TEST(SoftwareRendererTest, SmoothSamplingBlendsNeighbours) {
    Frame f;
    const uint32_t texels[2] = {0xFF000000, 0xFFFFFFFF};
    auto tex = f.r.createTexture(2, 1, texels);
    Quad q = rect(0, 0, 16, 1, tex.get());
    q.smooth = true;
    f.r.drawQuad(q);
    // The centre of pixel 8 is 8.5 / 16 across, about 0.56 of the way between the two texel
    // centres, or near 143. The end pixels lie outside those centres and must keep the edge
    // colour.
    const int middle = int(f.at(8, 0) & 0xFF);
    EXPECT_GT(middle, 0x60);
    EXPECT_LT(middle, 0xA0);
    EXPECT_EQ(f.at(0, 0), 0xFF000000u);
    EXPECT_EQ(f.at(15, 0), 0xFFFFFFFFu);
}

TEST(SoftwareRendererTest, BlendModesAndClip) {
    // Traced for green, 0x20 over 0x40: Normal gives 0x20, Add 0x60, Multiply 32 * 64 / 255 = 8,
    // and Screen 0x20 + 0x40 - 8 = 0x58.
    struct Case {
        BlendMode mode;
        uint32_t expected;
    } cases[] = {
        {BlendMode::Normal, 0xFF204060},
        {BlendMode::Add, 0xFF6080A0},
        {BlendMode::Multiply, 0xFF081018},
        {BlendMode::Screen, 0xFF587088},
    };
    for (const auto& c : cases) {
        Frame f(4, 4, 0xFF404040);
        Quad q = solid(0, 0, 4, 4, 0xFF204060);
        q.blend = c.mode;
        f.r.drawQuad(q);
        const uint32_t got = f.at(1, 1);
        // The shifts 0, 8 and 16 compare blue, green and red; alpha is left out.
        for (int shift = 0; shift < 24; shift += 8) {
            EXPECT_NEAR(int((got >> shift) & 0xFF), int((c.expected >> shift) & 0xFF), 1)
                << int(c.mode) << " channel " << shift;
        }
    }
    Frame f(8, 8);
    // The clip starts at (2, 2) and is 3 pixels each way, so 4 is the last pixel inside and 5 the
    // first outside.
    render::ClipRect clip{true, 2, 2, 3, 3};
    f.r.setClip(clip);
    f.r.drawQuad(solid(0, 0, 8, 8, 0xFFFFFFFF));
    EXPECT_EQ(f.at(1, 1), 0xFF000000u);
    EXPECT_EQ(f.at(2, 2), 0xFFFFFFFFu);
    EXPECT_EQ(f.at(4, 4), 0xFFFFFFFFu);
    EXPECT_EQ(f.at(5, 5), 0xFF000000u);
}

TEST(SoftwareRendererTest, TargetsKeepTheirOwnPixels) {
    render::SoftwareRenderer r;
    r.beginFrame(4, 4);
    r.clear(0xFF000000);
    auto target = r.createTarget(2, 2);
    r.setTarget(target.get());
    r.clear(0x00000000);
    r.drawQuad(solid(0, 0, 1, 2, 0xFF00FF00));
    // Later drawing goes to the screen again, which frees the target to serve as a texture below.
    r.setTarget(nullptr);
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(r.readPixels(target.get(), w, h, px));
    EXPECT_EQ(w, 2);
    EXPECT_EQ(px[0], 0xFF00FF00u);
    EXPECT_EQ(px[1], 0u);
    // The 2 x 2 target is stretched over 4 x 4 pixels: its green column covers x 0 and 1, its
    // transparent one x 2 and 3.
    r.drawQuad(rect(0, 0, 4, 4, target.get()));
    ASSERT_TRUE(r.readPixels(nullptr, w, h, px));
    EXPECT_EQ(px[0], 0xFF00FF00u);
    EXPECT_EQ(px[3], 0xFF000000u);  // transparent texels leave the screen as it was
}

}  // namespace
