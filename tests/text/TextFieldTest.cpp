// Text fields on the display list: laid out with the registered fonts, drawn through the
// renderer from bitmap data that is redrawn only after a change.

#include "TextFixture.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxState.h>
#include <openfl/Lib.h>
#include <openfl/text/TextField.h>
#include <openfl/text/TextLayout.h>
#include <render/SoftwareRenderer.h>

#include <cmath>

using openfl::text::Font;
using openfl::text::LayoutStyle;
using openfl::text::TextAlign;
using openfl::text::TextField;
using openfl::text::TextFieldAutoSize;
using openfl::text::TextFormat;
using openfl::text::TextLayout;

namespace {

using TextFieldTest = TextFixture;

// Pixels of the headless screen whose colour is mostly `rgb` (text is antialiased).
struct Screen {
    // Size of the screen in pixels. A pixel (x, y) is found at y * w + x in px, one row after
    // another.
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    // Copies the screen as it is now, so a new Screen is needed after each change and frame. The
    // check is an EXPECT because GoogleTest's ASSERT macros return from the function and cannot be
    // used in a constructor.
    explicit Screen(HeadlessGame& g) {
        EXPECT_TRUE(g.backend->renderer().readPixels(nullptr, w, h, px));
    }
    // The right and bottom edges are exclusive and the rectangle is clipped to the screen, so
    // callers may pass edges that lie outside it. Each channel may differ by up to 39: against
    // white, 216 still counts and 215 does not, which leaves out the fainter edge pixels of the
    // glyphs.
    int countNear(uint32_t rgb, int x0, int y0, int x1, int y1) const {
        int n = 0;
        for (int y = std::max(0, y0); y < std::min(h, y1); ++y)
            for (int x = std::max(0, x0); x < std::min(w, x1); ++x) {
                const uint32_t p = px[std::size_t(y) * w + x];
                // Both channels become int before the subtraction, since the difference of two
                // unsigned values would wrap instead of going negative.
                auto close = [&](int shift) {
                    return std::abs(int((p >> shift) & 0xFF) - int((rgb >> shift) & 0xFF)) < 40;
                };
                n += close(16) && close(8) && close(0);
            }
        return n;
    }
};

TEST_F(TextFieldTest, AFieldOnTheRootDrawsItsTextInItsColourAndOnlyInsideItself) {
    HeadlessGame g([] { return std::make_shared<flixel::FlxState>(); }, 1280, 720,
                   backend::HeadlessDrawing::Offscreen);
    auto field = std::make_shared<TextField>();
    field->x = 10;
    field->y = 3;
    field->setDefaultTextFormat(TextFormat("A-TTF Shin Go Pro DB", 12, 0xFFFFFF));
    field->setAutoSize(TextFieldAutoSize::LEFT);
    field->setMultiline(true);
    field->setText("FPS: 60\nMemory: 85 MB\n");
    openfl::Lib::current->addChild(field);
    // The field reaches the screen only when a frame is drawn, so each change in this test is
    // followed by one frame before the pixels are read.
    g.frames(1);

    // The field's far edges on the screen, from its position (10, 3) and its size. They are reused
    // after the colour change, which leaves the text and so the size as they were.
    const int right = 10 + int(field->width()), bottom = 3 + int(field->height());
    EXPECT_GT(field->width(), 40);
    // Three lines, the last empty: taller than two lines of 12 px text.
    EXPECT_GT(field->height(), 24);
    {
        Screen s(g);
        EXPECT_GT(s.countNear(0xFFFFFF, 10, 3, right, bottom), 40);
        // This strip and the next one together cover everything to the right of the field and
        // below it, and overlap in the corner.
        EXPECT_EQ(s.countNear(0xFFFFFF, right, 0, 1280, 720), 0);
        EXPECT_EQ(s.countNear(0xFFFFFF, 0, bottom, 1280, 720), 0);
    }

    field->setTextColor(0xFF0000);
    g.frames(1);
    {
        Screen s(g);
        // No white may remain: the earlier pixels must be replaced, not drawn over.
        EXPECT_EQ(s.countNear(0xFFFFFF, 10, 3, right, bottom), 0);
        EXPECT_GT(s.countNear(0xFF0000, 10, 3, right, bottom), 40);
    }

    field->visible = false;
    g.frames(1);
    EXPECT_EQ(Screen(g).countNear(0xFF0000, 0, 0, 1280, 720), 0);
    openfl::Lib::current->removeChild(field);
}

TEST_F(TextFieldTest, PixelsAreRedrawnOnlyAfterAChange) {
    TextField field;
    field.setDefaultTextFormat(TextFormat("VCR OSD Mono", 16, 0xFFFFFF));
    field.setAutoSize(TextFieldAutoSize::LEFT);
    field.setText("abc");
    render::SoftwareRenderer renderer;
    renderer.beginFrame(200, 100);
    // The first call draws the text into the bitmap and the second reuses it, so two renders count
    // as one redraw.
    field.render(renderer, {});
    field.render(renderer, {});
    EXPECT_EQ(field.renderCount(), 1);
    // Setting a value the field already has must not mark it as changed, or the count would rise
    // to 2 at the next render.
    field.setText("abc");  // the same text
    field.setTextColor(0xFFFFFF);
    field.render(renderer, {});
    EXPECT_EQ(field.renderCount(), 1);
    field.setText("abcd");
    field.render(renderer, {});
    EXPECT_EQ(field.renderCount(), 2);
}

TEST_F(TextFieldTest, AutoSizeFitsTheTextPlusGutters) {
    TextField field;
    field.setDefaultTextFormat(TextFormat("assets/fonts/vcr.ttf", 20, 0xFFFFFF));
    // Until auto-size is turned on, the width is a fixed 100 whatever the text.
    EXPECT_EQ(field.width(), 100);  // not sizing itself yet
    field.setAutoSize(TextFieldAutoSize::LEFT);
    field.setText("WWWW");
    const double four = field.width();
    // The text width is rounded up before the gutters are added: a text 40.2 wide gives 41 plus
    // one gutter on each side.
    EXPECT_EQ(four, std::ceil(field.textWidth()) + 2 * TextField::GUTTER);
    // Without its gutters, four is the width rounded up, so it can be almost 1 too large. Doubling
    // makes that almost 2, which is the tolerance below.
    field.setText("WWWWWWWW");
    // A monospace face: twice the characters, twice the text.
    EXPECT_NEAR(field.textWidth(), 2 * (four - 2 * TextField::GUTTER), 2);
    EXPECT_EQ(field.bitmapData().width(), int(field.width()));
    EXPECT_EQ(field.bitmapData().height(), int(field.height()));
    const auto bounds = field.getBounds(nullptr);
    EXPECT_EQ(bounds.width, field.width());
    EXPECT_EQ(bounds.height, field.height());
}

TEST_F(TextFieldTest, LayoutBreaksLinesAndAligns) {
    LayoutStyle style;
    style.font = Font::find("VCR OSD Mono");
    style.size = 16;
    ASSERT_TRUE(style.font);
    // The width of one character is the unit for all the cases, which works because each character
    // of this face is equally wide.
    const double charWidth = TextLayout::build("x", style).textWidth;
    // With a width of zero, the width checks below would compare zero with zero and prove nothing.
    ASSERT_GT(charWidth, 0);

    struct Case {
        const char* text;
        bool wrap;
        // The wrap width in characters. The cases that wrap use halves, so a small rounding
        // difference cannot decide where a line breaks.
        double wrapChars;
        std::vector<double> lineChars;  // each line's width in characters
    };
    for (const Case& c : {
             // In the next case "\r\n" is one break and a lone "\r" is another, giving three lines
             // and not four. With room for 5.5 characters, "aa bb" fits and " cc" does not. The
             // space at the break counts for neither line, so the widths are 5 and 2.
             Case{"ab\ncd", false, 0, {2, 2}},
             Case{"ab\r\ncd\rx", false, 0, {2, 2, 1}},
             Case{"aa bb cc", true, 5.5, {5, 2}},     // breaks at the last fitting space
             Case{"abcdefgh", true, 3.5, {3, 3, 2}},  // one long word is cut
             Case{"aa bb", false, 2, {5}},            // no wrap: one line
             Case{"", false, 0, {0}},
         }) {
        SCOPED_TRACE(c.text);
        // The style is shared by all the cases, so both wrap fields are set again for each one.
        style.wordWrap = c.wrap;
        style.wrapWidth = c.wrapChars * charWidth;
        TextLayout layout = TextLayout::build(c.text, style);
        // Stops the test on a wrong count, because the loop below indexes the lines by the
        // expected count.
        ASSERT_EQ(layout.lines.size(), c.lineChars.size());
        for (std::size_t i = 0; i < c.lineChars.size(); ++i)
            EXPECT_NEAR(layout.lines[i].width, c.lineChars[i] * charWidth, 0.01) << i;
        if (c.lineChars.size() > 1) {
            EXPECT_EQ(layout.lines[1].baseline - layout.lines[0].baseline, layout.lineHeight);
        }
    }

    style.wordWrap = true;
    // Four characters in a width of ten leave six free: centred text starts after three of them,
    // right-aligned text after all six.
    style.wrapWidth = 10 * charWidth;
    style.align = TextAlign::CENTER;
    TextLayout centred = TextLayout::build("abcd", style);
    EXPECT_NEAR(centred.lines[0].x, 3 * charWidth, 1);
    style.align = TextAlign::RIGHT;
    EXPECT_NEAR(TextLayout::build("abcd", style).lines[0].x, 6 * charWidth, 0.01);
}

TEST_F(TextFieldTest, ALayoutCanBeDrawnTwiceForABorder) {
    LayoutStyle style;
    style.font = Font::find("Pixel Arial 11 Bold");
    style.size = 22;
    TextLayout layout = TextLayout::build("Hi", style);
    // The six extra pixels leave room for the copy drawn at offset 4.
    openfl::display::BitmapData bitmap(int(layout.textWidth) + 6, int(layout.textHeight) + 6, true,
                                       0);
    // The border copy goes first, as the yellow one has to cover it. Black then shows only where
    // the yellow copy, two pixels up and left, leaves it bare.
    layout.draw(bitmap, 0x000000, 4, 4);
    layout.draw(bitmap, 0xFFFF00, 2, 2);
    int yellow = 0, black = 0;
    for (uint32_t p : bitmap.pixels()) {
        // Only fully opaque pixels of the exact colour count, so blended edges are left out. The
        // bitmap starts transparent, so opaque black can only come from the border copy.
        yellow += p == 0xFFFFFF00;
        black += p == 0xFF000000;
    }
    EXPECT_GT(yellow, 10);
    EXPECT_GT(black, 10);
}

}  // namespace
