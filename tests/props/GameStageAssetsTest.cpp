// The generated harbor glow and fort trooper assets: every trooper animation finds its frames
// through the asset libraries, and both glow pictures load with something drawn in them.

#include "ManifestResources.h"
#include "Paths.h"
#include "TroopersBG.h"

#include <flixel/FlxG.h>
#include <flixel/graphics/FlxGraphic.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>
#include <lime/utils/Assets.h>
#include <openfl/display/BitmapData.h>
#include <openfl/utils/Assets.h>

#include "support/BuiltAssetsTest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

namespace {

using GameStageAssetsTest = testing_support::BuiltAssetsTest;

TEST_F(GameStageAssetsTest, TrooperRunAndBothShotsFindFrames) {
    // Each trooper picks one of the two shots at random; make enough to see both.
    bool seen[2] = {false, false};
    for (int i = 0; i < 40 && !(seen[0] && seen[1]); ++i) {
        TroopersBG trooper(0, 0, i % 2 == 0);
        ASSERT_GT(trooper.numFrames(), 0);
        auto run = trooper.animation.getByName("run");
        auto shot = trooper.animation.getByName("shot");
        ASSERT_TRUE(run);
        ASSERT_TRUE(shot);
        EXPECT_GE(run->numFrames(), 4);
        EXPECT_GE(shot->numFrames(), 4);
        trooper.animation.play("shot");
        const std::string name = trooper.animation.frameName();
        for (int s = 0; s < 2; ++s)
            if (name.rfind("Trooper Shot " + std::to_string(s + 1), 0) == 0)
                seen[s] = true;
    }
    EXPECT_TRUE(seen[0]);
    EXPECT_TRUE(seen[1]);
}

TEST_F(GameStageAssetsTest, GlowImagesHaveVisiblePixels) {
    for (const char* key : {"harbor/gradient", "harbor/particle"}) {
        auto graphic = Paths::returnGraphic(key);
        ASSERT_TRUE(graphic) << key;
        ASSERT_TRUE(graphic->bitmap) << key;
        const auto& bitmap = *graphic->bitmap;
        ASSERT_GT(bitmap.width(), 0) << key;
        ASSERT_GT(bitmap.height(), 0) << key;
        // Glowing at the middle of the bottom row (the gradient's warm end, the spark's core).
        const uint32_t centre = bitmap.getPixel32(bitmap.width() / 2, bitmap.height() / 2);
        const uint32_t bottom = bitmap.getPixel32(bitmap.width() / 2, bitmap.height() - 1);
        EXPECT_GT(std::max(centre >> 24, bottom >> 24), 0x80u) << key;
    }
}

}  // namespace
