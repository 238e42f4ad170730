// Text of any length keeps within one bitmap and still shows its start: sprite text sized to
// itself or wrapped in a field, with borders and bold, typed text, the display list's text
// field, a scrolling input field and sprite-font text. A layout drawn through a window onto
// its picture gives the very pixels of that part of the whole picture.

#include "support/WidgetFixture.h"

#include "Alphabet.h"
#include "TypedAlphabet.h"

#include <Log.h>
#include <flixel/addons/text/FlxTypeText.h>
#include <flixel/text/FlxText.h>
#include <flixel/ui/FlxUIInputText.h>
#include <openfl/text/TextField.h>
#include <openfl/text/TextLayout.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

using flixel::text::FlxText;
using flixel::text::FlxTextBorderStyle;
using openfl::display::BitmapData;

namespace {

using LongTextTest = WidgetFixture;

::testing::AssertionResult withinOneBitmap(const BitmapData& bitmap) {
    // The cast comes before the multiplication, so the product is worked out in 64 bits and two
    // large sides can't overflow an int.
    const std::int64_t pixels = std::int64_t(bitmap.width()) * bitmap.height();
    // Both limits count: a picture can keep each side within MAX_SIDE and still hold more pixels
    // than MAX_PIXELS.
    if (bitmap.width() <= BitmapData::MAX_SIDE && bitmap.height() <= BitmapData::MAX_SIDE &&
        pixels <= BitmapData::MAX_PIXELS)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << bitmap.width() << " x " << bitmap.height() << " is more than one bitmap holds";
}

// Appends whole copies until there are enough bytes, then cuts the surplus, so the result may end
// inside a piece: repeated("WEEK TITLE ", 20) gives "WEEK TITLE WEEK TITL". The piece must not be
// empty, or the loop would never end.
std::string repeated(const std::string& piece, std::size_t bytes) {
    std::string out;
    // The loop overshoots by less than one piece, so this room is enough for it to append without
    // reallocating.
    out.reserve(bytes + piece.size());
    while (out.size() < bytes)
        out += piece;
    out.resize(bytes);
    return out;
}

// Each shape of text that once asked for gigabytes, and what it starts with.
struct LongText {
    const char* what;
    std::string text;
};
// Every text starts with the word WEEK, which the ink checks at the top left of each picture
// depend on.
std::vector<LongText> longTexts() {
    return {
        {"one 20 KB line", repeated("WEEK TITLE ", 20000)},
        {"a word and 20 KB of line breaks", "WEEK" + std::string(20000, '\n')},
        {"a long line, then line breaks", repeated("WEEK TITLE ", 600) + std::string(19400, '\n')},
        {"200 KB of words", repeated("WEEK TITLE ", 200000)},
    };
}

// Runs each long text through each way of building sprite text, then changes it while it is still
// cut, and last replaces it with a short one to see that the cut state is left again.
TEST_F(LongTextTest, SpriteTextOfAnyLengthKeepsWithinOneBitmapAndShowsItsStart) {
    struct Kind {
        const char* what;
        std::function<std::shared_ptr<FlxText>(const std::string&)> make;
    };
    const Kind kinds[] = {
        {"sized to the text, plain",
         [](const std::string& s) {
             // The long text arrives after the format here, while the next kind is built with it
             // and restyled afterwards, so both orders of text and style are covered.
             auto t = std::make_shared<FlxText>(0, 0, 0, "", 32);
             t->setFormat("assets/fonts/vcr.ttf", 32, 0xFFFFFF, "left");
             t->setText(s);
             return t;
         }},
        {"sized to the text, bold and outlined",
         [](const std::string& s) {
             auto t = std::make_shared<FlxText>(0, 0, 0, s, 32);
             t->setBold(true);
             t->setBorderStyle(FlxTextBorderStyle::OUTLINE, 0xFF000000, 2);
             return t;
         }},
        {"in a 300-pixel field, shadowed",
         [](const std::string& s) {
             auto t = std::make_shared<FlxText>(0, 0, 300, s, 32);
             t->setBorderStyle(FlxTextBorderStyle::SHADOW, 0xFF000000, 2);
             return t;
         }},
        {"typed in a 768-pixel field",
         [](const std::string& s) {
             auto t = std::make_shared<flixel::addons::text::FlxTypeText>(0, 0, 768, "", 32);
             t->resetText(s);
             t->start(0.04);
             // Skipping puts the whole text on show at once; without it only the first typed
             // characters, if any, would be drawn and nothing would need cutting.
             t->skip();
             return t;
         }},
    };
    for (const LongText& text : longTexts()) {
        for (const Kind& kind : kinds) {
            SCOPED_TRACE(std::string(text.what) + ", " + kind.what);
            // Capturing has to begin before the text is made, because the message about the cut
            // may already be logged while it is built.
            haxe::Log::Capture log;
            std::shared_ptr<FlxText> shown = kind.make(text.text);
            shown->drawFrame();
            const BitmapData* picture = shown->pixels();
            ASSERT_NE(picture, nullptr);
            EXPECT_TRUE(withinOneBitmap(*picture));
            EXPECT_TRUE(shown->pictureCut());
            EXPECT_EQ(shown->width, picture->width());
            // The first word shows where the block starts.
            const int x0 = shown->textOffsetX(), y0 = shown->textOffsetY();
            // The probe is one line high and four line heights wide, measured from the text's
            // offset in the picture, so the room a border or shadow takes does not shift it off
            // the first word.
            const int lineHeight = int(shown->layout().lineHeight);
            EXPECT_GT(countPixels(*picture, isInk, x0, y0, x0 + 4 * lineHeight, y0 + lineHeight),
                      20);
            // It says so in the log, and no more while it stays cut, however it changes.
            auto cutLines = [&] {
                // Each matching line adds one, as the comparison with npos converts to 0 or 1.
                int n = 0;
                for (const std::string& line : log.lines())
                    n += line.find("more than one bitmap holds") != std::string::npos;
                return n;
            };
            // More than one message is accepted up to here, since some kinds change the text or
            // style several times while being made. What matters is that the count stays the same
            // afterwards.
            const int told = cutLines();
            EXPECT_GE(told, 1);
            shown->setColor(0x808080);
            // The extra character makes this a real change of text, one that still has to be cut.
            shown->setText(text.text + "!");
            shown->drawFrame();
            EXPECT_EQ(cutLines(), told);
            // A short text afterwards has a picture of its own size again.
            shown->setText("WEEK");
            EXPECT_FALSE(shown->pictureCut());
            // The bound is loose enough for the 768-pixel field, which may keep its full width
            // however short its text is. No frame is drawn after setText, so pictureCut() and
            // pixels() must already answer for the new text.
            EXPECT_LT(shown->pixels()->width(), 1000);
            EXPECT_LT(shown->pixels()->height(), 100);
        }
    }
}

TEST_F(LongTextTest, TheDisplayListsTextFieldKeepsWithinOneBitmap) {
    for (const LongText& text : longTexts()) {
        SCOPED_TRACE(text.what);
        openfl::text::TextField field;
        field.setDefaultTextFormat(openfl::text::TextFormat("VCR OSD Mono", 14, 0xFFFFFF));
        // Auto-sizing lets the field grow with its text, so only the bitmap limit can stop a 20 KB
        // line from asking for a picture of its full width.
        field.setAutoSize(openfl::text::TextFieldAutoSize::LEFT);
        field.setText(text.text);
        const BitmapData& picture = field.bitmapData();
        EXPECT_TRUE(withinOneBitmap(picture));
        EXPECT_GT(countPixels(picture, isInk, 0, 0, 60, 20), 10);
    }
}

// Puts the caret at the start and then at the end of 20,003 characters, and checks both the screen
// and the field's own picture each time.
TEST_F(LongTextTest, AScrollingInputFieldDrawsOnlyTheTextItShows) {
    const std::string text = repeated("week title ", 20000) + "END";
    std::shared_ptr<flixel::ui::FlxUIInputText> input;
    startGame([&](flixel::FlxState& state) {
        input = std::make_shared<flixel::ui::FlxUIInputText>(100, 100, 150, text, 8);
        state.add(input);
    });
    // Dark type on the white field, at the start of the text and at its end.
    auto typeShows = [&] {
        // A frame has to pass first, so that the caret just set has scrolled the text before the
        // screen is read.
        game->frames(1);
        const ScreenPixels screen(*game);
        int dark = 0;
        // The field starts at 100, 100 and is 150 wide, so these loops leave out its outermost
        // pixels and a dark edge is not counted as type.
        for (int y = 101; y < 100 + int(input->height) - 1; ++y)
            for (int x = 101; x < 249; ++x)
                dark += (screen.at(x, y) & 0xFF) < 96;
        return dark;
    };
    for (int caret : {0, int(text.size())}) {
        SCOPED_TRACE(caret);
        input->setCaretIndex(caret);
        EXPECT_GT(typeShows(), 20);
        const BitmapData* picture = input->textField->pixels();
        ASSERT_NE(picture, nullptr);
        EXPECT_LE(picture->width(), 150) << "no more than the field shows";
        EXPECT_GT(countPixels(*picture, isInk), 20);
    }
}

// The letters stop at MAX_LETTERS, but text() must still return the full string, and the log must
// mention the shortening.
TEST_F(LongTextTest, SpriteFontTextMakesABoundedNumberOfLetters) {
    const std::string text = repeated("week title ", 200000);
    struct Kind {
        const char* what;
        std::function<std::unique_ptr<Alphabet>()> make;
        // The animation expected on the first letter, the "w" of "week title"; it differs between
        // the bold and the other kinds.
        const char* firstGlyph;
    };
    const Kind kinds[] = {
        {"bold", [&] { return std::make_unique<Alphabet>(0, 0, text, true); }, "w bold"},
        {"plain", [&] { return std::make_unique<Alphabet>(0, 0, text, false); }, "w lowercase"},
        {"typed", [&] { return std::make_unique<TypedAlphabet>(0, 0, text, 0.05, false); },
         "w lowercase"},
    };
    for (const Kind& kind : kinds) {
        SCOPED_TRACE(kind.what);
        haxe::Log::Capture log;
        std::unique_ptr<Alphabet> shown = kind.make();
        EXPECT_EQ(shown->letters.size(), Alphabet::MAX_LETTERS);
        EXPECT_EQ(shown->text(), text);
        EXPECT_TRUE(log.contains("shows only its first"));
        ASSERT_NE(shown->letters.front()->animation.curAnim, nullptr);
        EXPECT_EQ(shown->letters.front()->animation.name(), kind.firstGlyph);
        EXPECT_EQ(shown->letters.front()->row, 0);
        // Only the typed kind passes this cast. finishText() must call onFinish before it returns,
        // as the flag is read straight after, and must leave even the last letter made visible.
        if (auto* typed = dynamic_cast<TypedAlphabet*>(shown.get())) {
            bool finished = false;
            typed->onFinish = [&] { finished = true; };
            typed->finishText();
            EXPECT_TRUE(finished);
            EXPECT_TRUE(typed->letters.back()->visible);
        }
    }
}

TEST_F(LongTextTest, ALayoutDrawnThroughAWindowMatchesThatPartOfTheWholePicture) {
    using namespace openfl::text;
    struct Case {
        const char* what;
        double letterSpacing;
        double leading;
    };
    // Negative spacing puts pens out of order, negative leading folds the lines back up: both
    // must still draw every glyph that reaches into the window.
    const Case cases[] = {{"plain", 0, 0}, {"spaced back", -15, 0}, {"lines folded", 0, -30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        LayoutStyle style{Font::findOrDefault("VCR OSD Mono"), 16};
        style.letterSpacing = c.letterSpacing;
        style.leading = c.leading;
        std::string text;
        // The lines grow from 40 bytes to 127, so they end at different places, and their first
        // letter runs from A to Z and then starts again at A.
        for (int line = 0; line < 30; ++line)
            text += repeated(std::string(1, char('A' + line % 26)) + "gy ", 40 + line * 3) + "\n";
        const TextLayout layout = TextLayout::build(text, style);
        // The whole picture: every glyph's pixels plus a margin.
        double minX = 0, maxX = 0, minY = 0, maxY = 0;
        for (const LayoutLine& line : layout.lines) {
            minY = std::min(minY, line.baseline - layout.ink.above);
            maxY = std::max(maxY, line.baseline + layout.ink.below);
            // Every glyph is measured, because with negative spacing the last one on a line need
            // not reach furthest right.
            for (const PlacedGlyph& glyph : line.glyphs) {
                minX = std::min(minX, line.x + glyph.x + layout.ink.left);
                maxX = std::max(maxX, line.x + glyph.x + layout.ink.right);
            }
        }
        const int margin = 40;
        BitmapData whole(int(maxX - minX) + 2 * margin, int(maxY - minY) + 2 * margin, true, 0);
        // Moves the leftmost and topmost ink to the margin: with minX at -3, originX is 43 and
        // that ink lands at x 40.
        const double originX = margin - minX, originY = margin - minY;
        layout.draw(whole, 0xFFFFFF, originX, originY);
        int ink = 0;
        // The third window reaches 21 columns past the right edge of the whole picture and the
        // fourth 20 rows past its bottom. Reads out there must give the same clear pixel as the
        // untouched window.
        for (const auto& [left, top] : {std::pair{0, 0},
                                        {37, 101},
                                        {whole.width() - 50, 230},
                                        {113, whole.height() - 33},
                                        {whole.width() / 2, 60}}) {
            SCOPED_TRACE(std::to_string(left) + ", " + std::to_string(top));
            BitmapData window(71, 53, true, 0);
            // Moving the origin back by left and top makes window pixel 0, 0 stand for pixel left,
            // top of the whole picture, for example 37, 101.
            layout.draw(window, 0xFFFFFF, originX - left, originY - top);
            int differing = 0;
            for (int y = 0; y < window.height(); ++y)
                for (int x = 0; x < window.width(); ++x) {
                    differing += window.getPixel32(x, y) != whole.getPixel32(left + x, top + y);
                    ink += isInk(window.getPixel32(x, y));
                }
            EXPECT_EQ(differing, 0);
        }
        // Windows that were all blank would match as well, so the five together must contain some
        // ink.
        EXPECT_GT(ink, 100);
        // True for the plain and folded cases and false only for the spacing of -15: leading moves
        // lines, not the pens within a line.
        EXPECT_EQ(layout.pensInOrder, c.letterSpacing >= 0);
    }
}

TEST_F(LongTextTest, CharactersTheFontLacksShareOneGlyph) {
    using namespace openfl::text;
    auto glyphs = GlyphCache::get(Font::findOrDefault("VCR OSD Mono"), 32);
    ASSERT_NE(glyphs, nullptr);
    // Held as a reference because the test compares addresses: equal addresses mean one shared
    // entry, not just equal contents. It has to stay valid through the 500 lookups that follow.
    const Glyph& first = glyphs->glyph(0x4E00);
    // Index 0 is the font's glyph for missing characters; if the font did have this one, the
    // comparisons below would prove nothing.
    ASSERT_EQ(first.index, 0u) << "the font has this character after all";
    for (char32_t c = 0x4E01; c < 0x4E01 + 500; ++c)
        EXPECT_EQ(&glyphs->glyph(c), &first);
    // The counter-check: a character the font does have must not fall into the shared entry.
    EXPECT_NE(&glyphs->glyph(U'A'), &first);
}

TEST(BitmapLimits, ThePartOfAPictureOneBitmapHolds) {
    struct Case {
        // Doubles, so that fractions, NaN and values far beyond an int can be passed in.
        double width, height;
        int keptWidth, keptHeight;
    };
    const int side = BitmapData::MAX_SIDE;
    // The budget rows follow from 4096 x 4096 = 16,777,216 pixels. Divided by 4000 that is 4194.3,
    // so 4194 rows are kept; divided by 3000 it is 5592.4, so 5592 columns. Rounding down keeps
    // the product within the budget, and the shorter side is left whole.
    const Case cases[] = {
        {300, 40, 300, 40},              // fits: unchanged
        {299.2, 39.5, 300, 40},          // whole pixels, rounded up
        {0, -5, 1, 1},                   // at least one pixel
        {std::nan(""), 1e300, 1, side},  // nonsense from a file
        {400000, 40, side, 40},          // a long line keeps its height
        {600, 700000, 600, side},        // a tall column keeps its width
        {4000, 9000, 4000, 4194},        // a wide block gives up rows for the budget
        {20000, 3000, 5592, 3000},       // a long block gives up columns
        {400000, 700000, 4096, 4096},    // both long: a square of the budget
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        const BitmapData::Size kept = BitmapData::limitedSize(c.width, c.height);
        EXPECT_EQ(kept.width, c.keptWidth);
        EXPECT_EQ(kept.height, c.keptHeight);
        // Ties the two functions together: whatever limitedSize() returns, even for NaN, must be a
        // size that sizeAllowed() accepts.
        EXPECT_TRUE(BitmapData::sizeAllowed(kept.width, kept.height));
    }
}

}  // namespace
