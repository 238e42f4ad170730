// The generated fonts: registered at start-up under the names the game uses, and reachable by
// name and by asset identifier alike.

#include "TextFixture.h"

#include <lime/utils/Assets.h>
#include <openfl/text/Font.h>
#include <openfl/text/GlyphCache.h>

#include <string>

using openfl::text::Font;

namespace {

using FontRegistryTest = TextFixture;

TEST_F(FontRegistryTest, StartUpRegistersTheSixFontsInOrderUnderTheirFullNames) {
    struct Expected {
        const char* asset;
        const char* name;
        bool cff;
    };
    const Expected expected[] = {
        {"assets/fonts/ATTFShinGoProDeBold.ttf", "A-TTF Shin Go Pro DB", false},
        {"assets/fonts/ATTFShinGoProUltra.ttf", "A-TTF Shin Go Pro U", false},
        {"assets/fonts/pixel.otf", "Pixel Arial 11 Bold", true},
        {"assets/fonts/vcr.ttf", "VCR OSD Mono", false},
        {"assets/flixel/fonts/nokiafc22.ttf", "nokiafc22", false},
        {"assets/flixel/fonts/monsterrat.ttf", "monsterrat", false},
    };
    const auto fonts = Font::enumerateFonts();
    ASSERT_EQ(fonts.size(), std::size(expected));
    for (std::size_t i = 0; i < fonts.size(); ++i) {
        SCOPED_TRACE(expected[i].asset);
        EXPECT_EQ(fonts[i]->assetPath(), expected[i].asset);
        EXPECT_EQ(fonts[i]->fontName(), expected[i].name);
        EXPECT_EQ(fonts[i]->hasCffOutlines(), expected[i].cff);
        // The name and the path give the same face.
        EXPECT_EQ(Font::find(expected[i].name), fonts[i]);
        EXPECT_EQ(Font::find(expected[i].asset), fonts[i]);
        // Every face can draw the game's text.
        auto glyphs = openfl::text::GlyphCache::get(fonts[i], 16);
        const auto& a = glyphs->glyph(U'A');
        EXPECT_NE(a.index, 0u);
        EXPECT_GT(a.width * a.height, 0);
        EXPECT_GT(a.advance, 0);
    }
}

TEST_F(FontRegistryTest, AnAssetFontNotRegisteredYetIsLoadedFromItsLibrary) {
    Font::resetRegistry();
    ASSERT_TRUE(lime::utils::Assets::loadLibrary("default"));

    EXPECT_EQ(Font::find("VCR OSD Mono"), nullptr);  // names are known only once loaded
    auto vcr = Font::find("assets/fonts/vcr.ttf");
    ASSERT_TRUE(vcr);
    EXPECT_EQ(vcr->fontName(), "VCR OSD Mono");
    EXPECT_EQ(Font::find("VCR OSD Mono"), vcr);
    EXPECT_EQ(Font::enumerateFonts().size(), 1u);

    // Neither a name nor a font file: nothing, and text falls back to a registered face.
    EXPECT_EQ(Font::find("assets/fonts/fonts-go-here.txt"), nullptr);
    EXPECT_EQ(Font::find("No Such Font"), nullptr);
    EXPECT_EQ(Font::findOrDefault("No Such Font"), vcr);
}

TEST(FontBytesTest, BytesThatAreNoFontGiveNull) {
    EXPECT_EQ(Font::fromBytes({}), nullptr);
    EXPECT_EQ(Font::fromBytes({'n', 'o', 't', ' ', 'a', ' ', 'f', 'o', 'n', 't'}), nullptr);
    EXPECT_EQ(Font::fromFile("/nonexistent/font.ttf"), nullptr);
}

}  // namespace
