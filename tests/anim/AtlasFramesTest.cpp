// Reading sparrow XML and packer text into frames: trimmed and rotated frames, names kept as
// written, sharing of one sheet, and descriptions or images that are missing or broken.

#include "support/Sheets.h"

#include <Log.h>
#include <flixel/graphics/frames/FlxAtlasFrames.h>

#include <gtest/gtest.h>

using flixel::graphics::frames::FlxAtlasFrames;
using flixel::math::FlxPoint;
using flixel::math::FlxRect;

namespace {

// The tests index these entries by position, so their order matters: plain, trimmed, rotated,
// rotated and trimmed, and last a name with spaces at both ends and a double space inside. The
// &amp; is XML escaping, so that name reads back with a bare "&".
const char* kSheet = R"(<?xml version="1.0" encoding="utf-8"?>
<TextureAtlas imagePath="hero.png">
  <SubTexture name="Hero idle dance0000" x="0" y="0" width="40" height="50"/>
  <SubTexture name="Hero idle dance0001" x="40" y="0" width="30" height="44" frameX="-4" frameY="-6" frameWidth="40" frameHeight="50"/>
  <SubTexture name="spin &amp; turn0000" x="80" y="0" width="20" height="60" rotated="true"/>
  <SubTexture name="spin &amp; turn0001" x="100" y="0" width="16" height="56" rotated="true" frameX="-2" frameY="-1" frameWidth="60" frameHeight="20"/>
  <SubTexture name=" Spaced  name " x="0" y="60" width="8" height="8"/>
</TextureAtlas>
)";

TEST(AtlasFramesTest, SparrowFramesKeepOrderNamesTrimAndRotation) {
    auto frames = FlxAtlasFrames::fromSparrow(sheets::blankGraphic(), kSheet);
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->numFrames(), 5);

    const auto& plain = *frames->frames[0];
    EXPECT_EQ(plain.name, "Hero idle dance0000");
    EXPECT_EQ(plain.frame.width, 40);
    EXPECT_EQ(plain.offset, (FlxPoint{0, 0}));
    EXPECT_EQ(plain.sourceSize, (FlxPoint{40, 50}));
    EXPECT_FALSE(plain.rotated);

    // A trimmed frame sits at (-frameX, -frameY) inside its untrimmed size.
    const auto& trimmed = *frames->frames[1];
    // The region keeps its place and size on the sheet, 30 x 44 at x 40. Only offset and
    // sourceSize describe the untrimmed 40 x 50 frame.
    EXPECT_EQ(trimmed.frame.x, 40);
    EXPECT_EQ(trimmed.frame.width, 30);
    EXPECT_EQ(trimmed.offset, (FlxPoint{4, 6}));
    EXPECT_EQ(trimmed.sourceSize, (FlxPoint{40, 50}));

    // Rotated: the region is stored turned, so the shown size swaps its sides.
    const auto& rotated = *frames->frames[2];
    EXPECT_EQ(rotated.name, "spin & turn0000");
    EXPECT_TRUE(rotated.rotated);
    EXPECT_EQ(rotated.frame.width, 20);
    EXPECT_EQ(rotated.frame.height, 60);
    EXPECT_EQ(rotated.sourceSize, (FlxPoint{60, 20}));
    EXPECT_EQ(rotated.shownWidth(), 60);

    // When the description gives frameWidth and frameHeight, they already measure the upright
    // picture and are not swapped. The 16 x 56 region shows as 56 x 16, and at (2, 1) that fits
    // inside 60 x 20.
    const auto& both = *frames->frames[3];
    EXPECT_TRUE(both.rotated);
    EXPECT_EQ(both.offset, (FlxPoint{2, 1}));
    EXPECT_EQ(both.sourceSize, (FlxPoint{60, 20}));

    // Names are not trimmed or collapsed, so a lookup must repeat each space exactly.
    EXPECT_EQ(frames->frames[4]->name, " Spaced  name ");
    EXPECT_NE(frames->getByName(" Spaced  name "), nullptr);
}

TEST(AtlasFramesTest, TheSameSheetIsSharedWhileHeld) {
    auto graphic = sheets::blankGraphic();
    // Both results stay in local pointers, so the first collection is still alive when the second
    // read asks for it. The comparison is of pointers, not of contents.
    auto first = FlxAtlasFrames::fromSparrow(graphic, kSheet);
    auto second = FlxAtlasFrames::fromSparrow(graphic, kSheet);
    EXPECT_EQ(first, second);
    // Another description of the same image, or another image, is another collection.
    EXPECT_NE(FlxAtlasFrames::fromSparrow(graphic, sheets::sparrowXml({"a0000"})), first);
    // The image counts by identity: a second blank graphic with the same XML still gets its own
    // collection.
    EXPECT_NE(FlxAtlasFrames::fromSparrow(sheets::blankGraphic(), kSheet), first);
}

TEST(AtlasFramesTest, MissingOrBrokenInputGivesNoFramesAndALogLine) {
    // Each read is wrapped in a lambda so that it runs inside the loop, where the log capture of
    // its own case is already listening.
    struct Case {
        const char* what;
        std::function<std::shared_ptr<FlxAtlasFrames>()> read;
    } cases[] = {
        {"missing image",
         [] { return FlxAtlasFrames::fromSparrow("assets/images/none.png", kSheet); }},
        {"missing description",
         [] {
             return FlxAtlasFrames::fromSparrow(sheets::blankGraphic(), "assets/images/none.xml");
         }},
        {"empty description",
         [] { return FlxAtlasFrames::fromSparrow(sheets::blankGraphic(), ""); }},
        {"broken XML",
         [] {
             // The text stops in the middle of an attribute, so the parser itself fails. The
             // "<Other/>" case is well-formed XML and fails only because there is no atlas element
             // in it.
             return FlxAtlasFrames::fromSparrow(sheets::blankGraphic(),
                                                "<TextureAtlas><SubTexture name=");
         }},
        {"no atlas element",
         [] { return FlxAtlasFrames::fromSparrow(sheets::blankGraphic(), "<Other/>"); }},
        {"null graphic",
         [] {
             // The null is a typed shared_ptr so that the call takes the form with a graphic and
             // not the one with an image path.
             return FlxAtlasFrames::fromSparrow(std::shared_ptr<flixel::graphics::FlxGraphic>(),
                                                kSheet);
         }},
        {"missing packer text",
         [] {
             return FlxAtlasFrames::fromSpriteSheetPacker(sheets::blankGraphic(),
                                                          "assets/images/none.txt");
         }},
    };
    for (const auto& c : cases) {
        // A new capture for each case keeps a line logged by one case from satisfying the check of
        // the next.
        haxe::Log::Capture log;
        EXPECT_EQ(c.read(), nullptr) << c.what;
        EXPECT_FALSE(log.lines().empty()) << c.what;
    }
}

TEST(AtlasFramesTest, PackerLinesBecomeUntrimmedFrames) {
    haxe::Log::Capture log;
    // A good line reads name = x y width height. The text also holds a carriage return, an empty
    // line, a line without "=", one with three numbers instead of four, extra spaces around "=",
    // and a last line without a newline. The empty line is skipped without a log line, which is
    // why only two are counted below.
    auto frames = FlxAtlasFrames::fromSpriteSheetPacker(
        sheets::blankGraphic(),
        "idle_0 = 0 0 32 48\r\n\nidle_1 = 32 0 30 48\nbroken line\nshort = 1 2 3\n"
        "Hero Left  =  62 0 16 20");
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->numFrames(), 3);
    EXPECT_EQ(frames->frames[0]->name, "idle_0");
    EXPECT_EQ(frames->frames[1]->frame, (FlxRect{32, 0, 30, 48}));
    EXPECT_EQ(frames->frames[2]->name, "Hero Left");
    EXPECT_EQ(frames->frames[2]->sourceSize, (FlxPoint{16, 20}));
    EXPECT_EQ(frames->frames[2]->offset, (FlxPoint{0, 0}));
    EXPECT_EQ(log.lines().size(), 2u);  // the two bad lines
}

}  // namespace
