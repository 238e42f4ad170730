// A big picture's texture goes up a strip of rows per step: the bitmap is handed the texture
// only once every row is in (nothing draws it half made), the rows are the picture's, and
// pixels changed half-way start the strips again.

#include "TextureStrips.h"

#include <openfl/display/BitmapData.h>
#include <render/SoftwareRenderer.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using openfl::display::BitmapData;

// 1024 wide: a quarter of a million pixels, one strip, is 256 rows.
constexpr int kWidth = 1024;
constexpr int kHeight = 600;

std::shared_ptr<BitmapData> picture(uint32_t seed) {
    std::vector<uint32_t> argb(std::size_t(kWidth) * kHeight);
    for (std::size_t i = 0; i < argb.size(); ++i)
        argb[i] = 0x80000000u | uint32_t((i * 2654435761u + seed) & 0xFFFFFF);
    return std::make_shared<BitmapData>(kWidth, kHeight, std::move(argb));
}

// What a whole upload of the same pixels holds.
std::vector<uint32_t> wholeUpload(const BitmapData& bitmap) {
    render::SoftwareRenderer renderer;
    auto texture = renderer.createTexture(bitmap.width(), bitmap.height(), bitmap.pixels().data());
    return static_cast<render::SoftwareTexture&>(*texture).pixels;
}

// A deadline already gone: each step sends one strip.
TextureStrips::Clock::time_point past() {
    return TextureStrips::Clock::now() - std::chrono::seconds(1);
}

TEST(TextureStrips, TheBitmapGetsItsTextureOnlyOnceEveryRowIsIn) {
    render::SoftwareRenderer renderer;
    auto bitmap = picture(7);
    const std::vector<uint32_t> expected = wholeUpload(*bitmap);
    TextureStrips strips(bitmap);

    EXPECT_FALSE(strips.step(renderer, past()));
    EXPECT_EQ(strips.rowsSent(), 256);
    EXPECT_FALSE(bitmap->texture);
    EXPECT_FALSE(strips.step(renderer, past()));
    EXPECT_FALSE(bitmap->texture);
    EXPECT_TRUE(strips.step(renderer, past()));
    EXPECT_EQ(strips.rowsSent(), kHeight);

    ASSERT_TRUE(bitmap->texture);
    EXPECT_EQ(bitmap->textureOwner, renderer.serial());
    EXPECT_EQ(static_cast<render::SoftwareTexture&>(*bitmap->texture).pixels, expected);
    // A draw now finds the texture current: no second upload.
    const render::Texture* made = bitmap->texture.get();
    EXPECT_EQ(openfl::display::textureFor(*bitmap, renderer), made);
}

TEST(TextureStrips, PixelsChangedHalfWayStartTheStripsAgain) {
    render::SoftwareRenderer renderer;
    auto bitmap = picture(1);
    TextureStrips strips(bitmap);
    ASSERT_FALSE(strips.step(renderer, past()));

    bitmap->mutablePixels() = picture(2)->pixels();
    bitmap->markDirty();
    EXPECT_FALSE(strips.step(renderer, past()));
    EXPECT_EQ(strips.rowsSent(), 256);  // from the top again
    while (!strips.step(renderer, past())) {
    }
    EXPECT_EQ(static_cast<render::SoftwareTexture&>(*bitmap->texture).pixels,
              wholeUpload(*picture(2)));
}

TEST(TextureStrips, ADrawMeanwhileEndsTheStrips) {
    render::SoftwareRenderer renderer;
    auto bitmap = picture(3);
    TextureStrips strips(bitmap);
    ASSERT_FALSE(strips.step(renderer, past()));
    const render::Texture* drawn = openfl::display::textureFor(*bitmap, renderer);
    EXPECT_TRUE(strips.step(renderer, past()));
    EXPECT_EQ(bitmap->texture.get(), drawn);
}

}  // namespace
