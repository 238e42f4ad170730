// Frame numbers in a sparrow or packer description that no sprite size can take: the frame is
// refused with a log line, the rest of the sheet is read.

#include "support/Sheets.h"

#include <Log.h>
#include <flixel/FlxSprite.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>

#include <gtest/gtest.h>

using flixel::graphics::frames::FlxAtlasFrames;

TEST(FrameNumbers, SparrowFramesBeyondAnySizeAreRefused) {
    // Each entry spoils one value and leaves the others usable, so a refusal can only come from
    // that value. 6e36 fits a float but is far beyond any int. nan needs its own case because it
    // compares false with every bound, so a plain "too big or too small" test would let it
    // through.
    const char* attributes[] = {
        R"(x="0" y="0" width="6e36" height="10")",
        R"(x="0" y="0" width="10" height="-6e36")",
        R"(x="0" y="0" width="10" height="10" frameX="0" frameY="0" frameWidth="6e36" frameHeight="10")",
        R"(x="0" y="0" width="10" height="10" frameX="-6e36" frameY="0")",
        R"(x="6e36" y="0" width="10" height="10")",
        R"(x="0" y="0" width="nan" height="10")",
    };
    for (const char* bad : attributes) {
        SCOPED_TRACE(bad);
        // The bad frame comes first, so the good one is reached only if reading goes on after a
        // refusal.
        const std::string xml = std::string("<TextureAtlas><SubTexture name=\"bad\" ") + bad +
                                "/><SubTexture name=\"good\" x=\"0\" y=\"0\" width=\"10\" "
                                "height=\"12\"/></TextureAtlas>";
        haxe::Log::Capture log;
        const auto frames = FlxAtlasFrames::fromSparrow(sheets::blankGraphic(), xml);
        ASSERT_NE(frames, nullptr);
        flixel::FlxSprite sprite;
        sprite.setFrames(frames);
        // The good frame is 12 high and the bad ones ask for 10 or an extreme number, so 12 shows
        // that the sprite took its size from the good frame.
        EXPECT_EQ(sprite.frameHeight, 12);
        ASSERT_EQ(frames->numFrames(), 1);
        EXPECT_EQ(frames->frames[0]->name, "good");
        EXPECT_TRUE(log.contains("\"bad\"")) << (log.lines().empty() ? "" : log.lines()[0]);
    }
}

TEST(FrameNumbers, PackerFramesBeyondAnySizeAreRefused) {
    haxe::Log::Capture log;
    // One line has a width that is too large and the next a height that is hugely negative. Both
    // come before the good line, and each must be logged under its own name.
    const auto frames = FlxAtlasFrames::fromSpriteSheetPacker(
        sheets::blankGraphic(), "bad = 0 0 6e36 5\nworse = 0 0 5 -6e36\ngood = 0 0 5 6\n");
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->numFrames(), 1);
    EXPECT_EQ(frames->frames[0]->name, "good");
    EXPECT_TRUE(log.contains("\"bad\""));
    EXPECT_TRUE(log.contains("\"worse\""));
}
