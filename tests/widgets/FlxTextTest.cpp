// Sprite text: word wrap inside the field keeping explicit breaks, alignment, a hitbox that
// follows the text at once, lazy redraws, border styles around the glyphs, and the colour as
// it reaches the screen.

#include "support/WidgetFixture.h"

#include <flixel/FlxCamera.h>
#include <flixel/text/FlxText.h>
#include <openfl/text/EngineFonts.h>

#include <algorithm>
#include <cmath>

using flixel::FlxG;
using flixel::text::FlxText;
using flixel::text::FlxTextAlign;
using flixel::text::FlxTextBorderStyle;

namespace {

using FlxTextTest = WidgetFixture;

// Leftmost and rightmost column holding ink, -1 when none.
std::pair<int, int> inkColumns(const openfl::display::BitmapData& bitmap,
                               const std::function<bool(uint32_t)>& test) {
    int left = -1, right = -1;
    for (int x = 0; x < bitmap.width(); ++x)
        for (int y = 0; y < bitmap.height(); ++y)
            if (test(bitmap.getPixel32(x, y))) {
                if (left < 0)
                    left = x;
                right = x;
            }
    return {left, right};
}

TEST_F(FlxTextTest, WordWrapStaysInsideTheFieldAndKeepsExplicitBreaks) {
    const std::string message =
        "This action will clear current progress and every other thing.\n\nProceed?";
    FlxText text(0, 0, 300, message, 16);
    EXPECT_TRUE(text.wordWrap());
    EXPECT_FALSE(text.autoSize());
    EXPECT_EQ(text.width, 300);
    EXPECT_EQ(text.font(), "");
    EXPECT_EQ(text.layout().lines.front().glyphs.front().glyph->index,
              openfl::text::GlyphCache::get(
                  openfl::text::Font::find(openfl::text::EngineFonts::DEFAULT_NAME), 16)
                  ->glyph(U'T')
                  .index);

    const auto& lines = text.layout().lines;
    // The long paragraph wraps; then an empty line from "\n\n"; then "Proceed?" alone.
    ASSERT_GE(lines.size(), 4u);
    for (const auto& line : lines)
        EXPECT_LE(line.width, 300 - 2 * FlxText::GUTTER);
    EXPECT_TRUE(lines[lines.size() - 2].glyphs.empty());
    EXPECT_EQ(lines.back().glyphs.size(), std::string("Proceed?").size());
    // Every character but the spaces the wrap ate shows, in order.
    std::size_t shown = 0;
    for (const auto& line : lines)
        shown += line.glyphs.size();
    const std::size_t wraps = lines.size() - 3;
    EXPECT_EQ(shown + wraps + 2, message.size());
    // Taller than one line, and as tall as its lines plus the gutters.
    EXPECT_EQ(text.height, std::ceil(text.textHeight()) + 2 * FlxText::GUTTER);
    EXPECT_GT(text.height, 3 * text.layout().lineHeight);

    // Without a field width nothing wraps and the text takes its own width.
    FlxText free(0, 0, 0, message, 16);
    EXPECT_TRUE(free.autoSize());
    EXPECT_EQ(free.lineCount(), 3);
    EXPECT_EQ(free.width, std::ceil(free.textWidth()) + 2 * FlxText::GUTTER);
}

TEST_F(FlxTextTest, ATabShowsAsBlankSpaceNotAsAMissingGlyphBox) {
    FlxText spaced(0, 0, 0, "a b", 16), tabbed(0, 0, 0, "a\tb", 16);
    spaced.drawFrame();
    tabbed.drawFrame();
    EXPECT_EQ(tabbed.text(), "a\tb");
    EXPECT_EQ(tabbed.width, spaced.width);
    EXPECT_EQ(tabbed.pixels()->pixels(), spaced.pixels()->pixels());
}

TEST_F(FlxTextTest, AlignmentPlacesEachLineInTheField) {
    struct Case {
        const char* name;
        FlxTextAlign align;
    } cases[] = {{"left", FlxTextAlign::LEFT},
                 {"center", FlxTextAlign::CENTER},
                 {"right", FlxTextAlign::RIGHT},
                 {"justify", FlxTextAlign::JUSTIFY},
                 {"nonsense", FlxTextAlign::LEFT}};
    const int inner = 200 - 2 * FlxText::GUTTER;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        FlxText text(0, 0, 200, "Hi", 16);
        text.setAlignment(std::string_view(c.name));
        EXPECT_EQ(text.alignment(), c.align);
        const auto& line = text.layout().lines.at(0);
        const double expected = c.align == FlxTextAlign::CENTER
                                    ? std::floor((inner - line.width) / 2)
                                : c.align == FlxTextAlign::RIGHT ? inner - line.width
                                                                 : 0;
        EXPECT_DOUBLE_EQ(line.x, expected);
        // The ink lands there too.
        text.drawFrame();
        const auto [left, right] = inkColumns(*text.pixels(), isInk);
        ASSERT_GE(left, 0);
        EXPECT_NEAR(left, FlxText::GUTTER + expected, 3);
        EXPECT_LT(right, 200);
    }
}

TEST_F(FlxTextTest, TheHitboxFollowsTheTextAtOnceAndPixelsRedrawOnlyAfterAChange) {
    FlxText text(0, 0, 0, "Hi", 16);
    const double shortWidth = text.width, oneLine = text.height;
    text.setText("Hello there, a longer line");
    EXPECT_GT(text.width, shortWidth);
    EXPECT_EQ(text.frameWidth, int(text.width));
    text.screenCenter();
    EXPECT_DOUBLE_EQ(text.x, (FlxG::width - text.width) / 2);
    text.setText("two\nlines");
    EXPECT_GT(text.height, oneLine);
    text.setText("");
    EXPECT_EQ(text.height, oneLine);  // an empty text keeps one line
    text.setText("Hi");
    text.setSize(32);
    EXPECT_GT(text.width, shortWidth);
    EXPECT_GT(text.height, oneLine);

    // Drawn lazily: once per change, not per setter, and again when the colour moves.
    const int before = text.renderCount();
    text.setText("Score: 100");
    text.setText("Score: 200");
    EXPECT_EQ(text.renderCount(), before);
    text.drawFrame();
    text.drawFrame();
    EXPECT_EQ(text.renderCount(), before + 1);
    text.setText("Score: 200");
    text.drawFrame();
    EXPECT_EQ(text.renderCount(), before + 1);
    text.color = 0xFF0000;
    text.drawFrame();
    EXPECT_EQ(text.renderCount(), before + 2);
    EXPECT_GT(countPixels(*text.pixels(), [](uint32_t p) { return p == 0xFFFF0000; }), 0);
}

TEST_F(FlxTextTest, BorderStylesAddPixelsAroundTheGlyphs) {
    // One white "I" on a black border: where the border shows says which style it is.
    auto make = [](FlxTextBorderStyle style) {
        auto text = std::make_unique<FlxText>(0, 0, 0, "I", 32);
        text->setFormat("assets/fonts/vcr.ttf", 32, 0xFFFFFF, "left", style, 0xFF000000);
        text->drawFrame();
        return text;
    };
    auto plain = make(FlxTextBorderStyle::NONE);
    const auto white = [](uint32_t p) { return p == 0xFFFFFFFF; };
    const auto black = [](uint32_t p) { return (p >> 24) >= 200 && (p & 0xFFFFFF) < 0x303030; };
    const int glyphInk = countPixels(*plain->pixels(), white);
    ASSERT_GT(glyphInk, 0);
    EXPECT_EQ(countPixels(*plain->pixels(), black), 0);

    struct Case {
        FlxTextBorderStyle style;
        int extraWidth;
        bool left, right;  // border beside the stem on that side
    } cases[] = {{FlxTextBorderStyle::SHADOW, 1, false, true},
                 {FlxTextBorderStyle::OUTLINE, 2, true, true},
                 {FlxTextBorderStyle::OUTLINE_FAST, 2, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.style));
        auto text = make(c.style);
        const auto& bitmap = *text->pixels();
        EXPECT_EQ(text->width, plain->width + c.extraWidth);
        EXPECT_GT(countPixels(bitmap, black), 0);
        // The glyph itself stays (mostly) white: the border goes around it.
        EXPECT_GT(countPixels(bitmap, white), glyphInk / 2);
        // The middle row: the stem's bright run, and whether a border shows just beside it
        // (past the glyph's soft edge).
        const int row = text->textOffsetY() + int(text->layout().ascent) / 2;
        const auto bright = [](uint32_t p) {
            return (p >> 24) >= 200 && ((p >> 16) & 0xFF) >= 0x80;
        };
        int first = -1, last = -1;
        for (int x = 0; x < bitmap.width(); ++x)
            if (bright(bitmap.getPixel32(x, row))) {
                if (first < 0)
                    first = x;
                last = x;
            }
        ASSERT_GE(first, 1);
        auto borderWithin = [&](int from, int step) {
            for (int k = 1; k <= 3; ++k)
                if (black(bitmap.getPixel32(from + step * k, row)))
                    return true;
            return false;
        };
        EXPECT_EQ(borderWithin(first, -1), c.left);
        EXPECT_EQ(borderWithin(last, +1), c.right);
    }

    // A wider border reaches further.
    auto thick = make(FlxTextBorderStyle::OUTLINE);
    thick->setBorderSize(3);
    thick->drawFrame();
    EXPECT_EQ(thick->width, plain->width + 6);
    EXPECT_GT(countPixels(*thick->pixels(), black),
              countPixels(*make(FlxTextBorderStyle::OUTLINE)->pixels(), black));
}

TEST_F(FlxTextTest, OnScreenTheTextHasItsOwnColourAndTheBorderKeepsItsOwn) {
    std::shared_ptr<FlxText> text;
    startGame([&](flixel::FlxState& state) {
        FlxG::camera->bgColor = 0xFF000000;
        text = std::make_shared<FlxText>(100, 100, 0, "HH", 32);
        text->setFormat("assets/fonts/vcr.ttf", 32, 0x8080FF, "left", FlxTextBorderStyle::OUTLINE,
                        0xFFFFFF00);
        state.add(text);
    });
    game->frames(1);
    ScreenPixels screen(*game);
    int glyph = 0, border = 0, outside = 0;
    for (int y = 0; y < screen.h; ++y)
        for (int x = 0; x < screen.w; ++x) {
            const uint32_t p = screen.at(x, y);
            const bool inside =
                x >= 100 && y >= 100 && x < 100 + text->width && y < 100 + text->height;
            if (p == 0xFF8080FF)
                ++glyph;  // not tinted a second time (that would be 0x4040FF)
            else if (p == 0xFFFFFF00)
                ++border;
            if (p != 0xFF000000 && !inside)
                ++outside;
        }
    EXPECT_GT(glyph, 50);
    EXPECT_GT(border, 50);
    EXPECT_EQ(outside, 0);
    EXPECT_EQ(text->color, 0x8080FFu);  // the field reads back as set after drawing
}

}  // namespace
