#pragma once
// Lines of text laid out with one font and size, and drawn into bitmap data. Shared by the
// display list's text field and the sprite text of the game layer:
//
//   LayoutStyle style{font, 16};
//   style.wordWrap = true;
//   style.wrapWidth = 300;
//   style.align = TextAlign::CENTER;
//   TextLayout layout = TextLayout::build("Hello\nworld", style);
//   layout.draw(bitmap, 0x000000, 2 + 1, 2 + 1);  // a shadow or border pass: same layout, offset
//   layout.draw(bitmap, 0xFFFFFF, 2, 2);
//
// Explicit breaks ("\n", "\r", "\r\n") always start a new line; with word wrap a line also breaks
// at the last space that keeps it inside wrapWidth (a word longer than the width is cut between
// characters). Positions are in pixels from the top left of the laid-out block.

#include <openfl/display/BitmapData.h>
#include <openfl/text/Font.h>
#include <openfl/text/GlyphCache.h>

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace openfl::text {

enum class TextAlign { LEFT, CENTER, RIGHT, JUSTIFY };

struct LayoutStyle {
    std::shared_ptr<Font> font;
    int size = 12;             // pixels
    double leading = 0;        // extra space between lines
    double letterSpacing = 0;  // extra space after each character
    TextAlign align = TextAlign::LEFT;
    bool wordWrap = false;
    double wrapWidth = 0;  // with wordWrap; also the width alignment works in (0: the text's)
};

struct PlacedGlyph {
    const Glyph* glyph = nullptr;
    double x = 0;  // pen position from the line's left edge
};

struct LayoutLine {
    double x = 0;         // left edge inside the block (alignment)
    double baseline = 0;  // from the top of the block
    double width = 0;     // advance width of the line's characters
    std::vector<PlacedGlyph> glyphs;
};

class TextLayout {
public:
    static TextLayout build(std::string_view utf8, const LayoutStyle& style);

    std::vector<LayoutLine> lines;
    double textWidth = 0;   // widest line
    double textHeight = 0;  // every line, leading between them
    double lineHeight = 0;  // ascent + descent + leading
    double ascent = 0;
    double descent = 0;

    // How far any placed glyph's pixels reach from its pen position and baseline, so a draw
    // can pass over the lines and glyphs that fall outside its target without looking at them.
    struct Ink {
        int above = 0, below = 0;  // rows above and below the baseline
        int left = 0, right = 0;   // columns from the pen position (left may be negative)
    };
    Ink ink;
    // Whether every line's glyphs stand in pen order (no negative spacing or kerning undoes an
    // advance): a draw then finds the first glyph that shows by bisection.
    bool pensInOrder = true;

    bool empty() const { return lines.empty() || textWidth <= 0; }

    /**
     * Draws the glyphs over `target` in one RGB colour (coverage times `alpha` is the source
     * alpha, blended over what is there), with the block's top left at (x, y). What falls
     * outside the target is skipped, and costs next to nothing: a text of any length draws in
     * the time its part inside the target takes.
     */
    void draw(openfl::display::BitmapData& target, uint32_t rgb, double x, double y,
              double alpha = 1) const;

private:
    std::shared_ptr<GlyphSet> glyphs_;  // keeps the placed glyphs alive
};

/** The characters of UTF-8 text; a malformed byte stands for itself (Latin-1). */
std::u32string decodeUtf8(std::string_view utf8);
/** Appends one character as UTF-8. */
void appendUtf8(std::string& out, char32_t c);
/** Characters back to UTF-8 text. */
std::string encodeUtf8(std::u32string_view chars);

}  // namespace openfl::text
