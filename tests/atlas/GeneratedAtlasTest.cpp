// The generated atlas character as the game loads it.

#include "support/AtlasFixture.h"
#include "support/BuiltAssetsTest.h"

#include "animateatlas/AtlasFrameMaker.h"

#include <flixel/graphics/FlxGraphic.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <gtest/gtest.h>

namespace {

// The level is "shared", as the play state has it.
using GeneratedAtlasTest = testing_support::BuiltAssetsTest;

TEST_F(GeneratedAtlasTest, PogoHasItsFiveAnimations) {
    auto frames = animateatlas::AtlasFrameMaker::construct("characters/pogo-atlas");
    ASSERT_NE(frames, nullptr);
    const std::pair<const char*, int> labels[] = {
        {"idle", 14}, {"singLEFT", 8}, {"singDOWN", 8}, {"singUP", 8}, {"singRIGHT", 8}};
    int total = 0;
    for (const auto& [label, count] : labels) {
        for (int i = 0; i < count; ++i) {
            const auto frame = frames->getByName(label + std::to_string(i));
            ASSERT_NE(frame, nullptr) << label << i;
            const auto& bitmap = *frame->parent->bitmap;
            // The figure fits, whole: drawn pixels, and none cut at the left or top edge.
            EXPECT_GT(bitmap.width(), 300) << label << i;
            EXPECT_GT(bitmap.height(), 400) << label << i;
            int opaque = 0;
            for (int y = 0; y < bitmap.height(); ++y) {
                EXPECT_EQ(bitmap.getPixel32(0, y) >> 24, 0u) << label << i << " row " << y;
                for (int x = 0; x < bitmap.width(); ++x)
                    opaque += (bitmap.getPixel32(x, y) >> 24) == 0xFF;
            }
            for (int x = 0; x < bitmap.width(); ++x)
                EXPECT_EQ(bitmap.getPixel32(x, 0) >> 24, 0u) << label << i << " column " << x;
            EXPECT_GT(opaque, 40000) << label << i;
        }
        EXPECT_EQ(frames->getByName(label + std::to_string(count)), nullptr) << label;
        total += count;
    }
    EXPECT_EQ(frames->numFrames(), total);
}

}  // namespace
