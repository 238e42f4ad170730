// Font files that cannot be used: a missing or broken file is reported once, with the right
// word, and a glyph with rows but no width has no coverage to copy.

#include "support/AssetFixture.h"

#include <Log.h>
#include <openfl/text/Font.h>
#include <openfl/text/GlyphCache.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

using openfl::text::Font;

namespace {

// The font registry and the glyph cache are static and outlive a single test, so both are emptied
// before and after, keeping fonts found elsewhere from changing the results here.
class FontFailureTest : public AssetFixture {
protected:
    void SetUp() override {
        AssetFixture::SetUp();
        Font::resetRegistry();
        openfl::text::GlyphCache::clear();
    }
    void TearDown() override {
        Font::resetRegistry();
        openfl::text::GlyphCache::clear();
        AssetFixture::TearDown();
    }
    // Counts lines, not occurrences: a line holding the text twice still counts once.
    static long linesNaming(const haxe::Log::Capture& log, const std::string& text) {
        return std::count_if(log.lines().begin(), log.lines().end(),
                             [&](const std::string& line) { return line.find(text) != line.npos; });
    }
};

// Covers two ways to fail: an asset that is listed but whose file has been deleted, and a file
// that exists but holds plain text. Both must give null on all five lookups while the log gains a
// single line naming the asset.
TEST_F(FontFailureTest, AFontThatCannotBeReadIsReportedOnceAsMissingOrUnreadable) {
    using lime::utils::AssetType;
    addAsset("default", "fonts/gone.ttf", "", AssetType::FONT);
    std::filesystem::remove(root() / "assets/fonts/gone.ttf");
    addAsset("default", "fonts/junk.ttf", "not a font at all", AssetType::FONT);
    struct Case {
        const char* id;
        const char* word;
    };
    for (Case c :
         {Case{"assets/fonts/gone.ttf", "missing"}, Case{"assets/fonts/junk.ttf", "unreadable"}}) {
        SCOPED_TRACE(c.id);
        // A new capture for each case keeps the first font's line out of the second font's counts.
        haxe::Log::Capture log;
        for (int change = 0; change < 5; ++change)
            EXPECT_EQ(Font::find(c.id), nullptr);
        EXPECT_EQ(linesNaming(log, c.id), 1) << (log.lines().empty() ? "" : log.lines()[0]);
        EXPECT_EQ(linesNaming(log, c.word), 1);
    }
}

// A bitmap font in text form, 8 bits a pixel, whose "A" is three rows high and no pixel wide.
const char* kZeroWidthFont = R"(STARTFONT 2.2
FONT -test-zero-medium-r-normal--8-80-75-75-c-40-iso10646-1
SIZE 8 75 75 8
FONTBOUNDINGBOX 4 8 0 0
STARTPROPERTIES 5
PIXEL_SIZE 8
FONT_ASCENT 8
FONT_DESCENT 0
CHARSET_REGISTRY "ISO10646"
CHARSET_ENCODING "1"
ENDPROPERTIES
CHARS 2
STARTCHAR A
ENCODING 65
SWIDTH 500 0
DWIDTH 4 0
BBX 0 3 0 0
BITMAP
00
00
00
ENDCHAR
STARTCHAR B
ENCODING 66
SWIDTH 500 0
DWIDTH 4 0
BBX 2 2 0 0
BITMAP
FFFF
FFFF
ENDCHAR
ENDFONT
)";

// "A" has the box 0 x 3, so its height must survive while its coverage stays empty. "B" is the
// control that shows the font was really parsed and its pixels copied.
TEST_F(FontFailureTest, AGlyphWithRowsButNoWidthHasNoCoverage) {
    const std::string text = kZeroWidthFont;
    auto font = Font::fromBytes(std::vector<uint8_t>(text.begin(), text.end()));
    ASSERT_NE(font, nullptr);
    // Size 8 matches the font's PIXEL_SIZE, the one size its bitmaps are drawn for.
    auto glyphs = openfl::text::GlyphCache::get(font, 8);
    const auto& empty = glyphs->glyph(U'A');
    EXPECT_EQ(empty.width, 0);
    EXPECT_EQ(empty.height, 3);
    EXPECT_TRUE(empty.coverage.empty());
    const auto& block = glyphs->glyph(U'B');
    // The width is asserted first because the next line reads column 1. A row of "B" is FFFF, two
    // pixels of one byte, so the pixel at (1, 1) is FF, or 255.
    ASSERT_EQ(block.width, 2);
    EXPECT_EQ(block.at(1, 1), 255);
}

}  // namespace
