#pragma once
// A sprite whose graphic is its own text, laid out by openfl::text::TextLayout in one font,
// size and colour, with an optional border (shadow or outline) in a second colour.
//
//   auto title = std::make_shared<FlxText>(0, 0, 300, "Hello\nworld", 16);
//   title->setFormat("assets/fonts/vcr.ttf", 24, 0xFFFFFF, "center",
//                    FlxTextBorderStyle::OUTLINE, 0xFF000000);
//   title->screenCenter();  // the hitbox already fits the new text
//
// Geometry: the picture is the text block plus a 2-pixel gutter on every side (as the display
// list's text fields have), plus room for the border where it reaches: the whole border size
// on every side for the outlines, on the right and bottom for the shadow. fieldWidth > 0 fixes
// the block's width (word wrap inside it, explicit "\n" breaks kept); 0 sizes it to the text.
//
// `color` (the sprite's tint field) is the colour of the glyphs here, not a tint: the picture
// is drawn in it and shown untinted, so the border keeps its own colour.
//
// Every setter lays the text out again at once when something changed, so width, height and
// the frame size are right straight after; the pixels are drawn lazily, before the next draw
// (or by drawFrame), and only when the text, its format or its colour changed.
//
// A picture never outgrows one bitmap (BitmapData::limitedSize): the picture of a text that
// would is its top left part, cut at the limits, with one log line while it stays cut. A field
// that shows only a window onto its text (a scrolling input) asks for that part alone with
// setVisibleArea, so any length of text costs no more than what shows.

#include <flixel/FlxSprite.h>
#include <flixel/math/FlxRect.h>
#include <openfl/text/TextLayout.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace flixel::text {

enum class FlxTextAlign { LEFT, CENTER, RIGHT, JUSTIFY };

/** "left", "center", "right", "justify" (any case); anything else is LEFT. */
FlxTextAlign alignFromString(std::string_view name);
/** The lower-case name of an alignment. */
std::string alignToString(FlxTextAlign align);

enum class FlxTextBorderStyle {
    NONE,
    SHADOW,        // one copy towards the bottom right, borderSize away
    OUTLINE,       // copies all around, in rings up to borderSize (borderQuality: rings per pixel)
    OUTLINE_FAST,  // the four diagonal copies only: cheaper, thinner on straight edges
};

class FlxText : public FlxSprite {
public:
    // Space between the picture's edge and the text block, on every side.
    static constexpr int GUTTER = 2;

    /** embeddedFont is accepted for the callers that pass it; every font here is embedded. */
    FlxText(double x = 0, double y = 0, double fieldWidth = 0, const std::string& text = "",
            int size = 8, bool embeddedFont = true);

    // ---- text and format
    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    int size() const { return size_; }
    using FlxObject::setSize;  // the hitbox setter (two arguments)
    void setSize(int size);
    /** The font asked for: a registered full name or an asset identifier ("" is the engine's
     *  default font). A name that finds no font logs once and shows the first registered one. */
    const std::string& font() const { return font_; }
    void setFont(const std::string& font);
    FlxTextAlign alignment() const { return align_; }
    void setAlignment(FlxTextAlign align);
    void setAlignment(std::string_view name) { setAlignment(alignFromString(name)); }
    bool bold() const { return bold_; }
    /** Drawn twice, one pixel apart (the fonts here have no bold faces of their own). */
    void setBold(bool bold);
    /** The glyph colour (RGB); the same as assigning `color`. */
    void setColor(uint32_t rgb) { color = rgb & 0xFFFFFF; }

    // ---- field
    /** The width the text is laid out in (0: sized to the text). Setting > 0 also turns word
     *  wrap on and autoSize off; setting 0 turns autoSize on and word wrap off. */
    double fieldWidth() const { return fieldWidth_; }
    void setFieldWidth(double width);
    /** Whether the block takes the text's own width, ignoring fieldWidth. */
    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    // ---- border
    FlxTextBorderStyle borderStyle() const { return borderStyle_; }
    void setBorderStyle(FlxTextBorderStyle style, uint32_t borderColor = 0, double size = 1,
                        double quality = 1);
    /** ARGB: its alpha is the border's opacity. */
    uint32_t borderColor() const { return borderColor_; }
    void setBorderColor(uint32_t argb);
    double borderSize() const { return borderSize_; }
    void setBorderSize(double size);
    double borderQuality() const { return borderQuality_; }
    void setBorderQuality(double quality);

    /**
     * Font (see setFont), size, glyph colour (RGB), alignment ("" keeps the current one),
     * border style and colour, all in one layout. The border size and quality go back to 1.
     */
    FlxText& setFormat(const std::string& font = "", int size = 8, uint32_t color = 0xFFFFFF,
                       std::string_view alignment = "",
                       FlxTextBorderStyle borderStyle = FlxTextBorderStyle::NONE,
                       uint32_t borderColor = 0, bool embeddedFont = true);

    // ---- measures
    /** The laid-out block without gutters or border. */
    double textWidth() const { return layout_.textWidth; }
    double textHeight() const { return layout_.textHeight; }
    int lineCount() const { return int(layout_.lines.size()); }
    /** The layout itself (line positions inside the block). */
    const openfl::text::TextLayout& layout() const { return layout_; }
    /** Where the block's top left sits inside the picture (negative or past its edge when
     *  a visible area leaves the block's start out). */
    int textOffsetX() const { return GUTTER + padLeft_ - areaX_; }
    int textOffsetY() const { return GUTTER + padTop_ - areaY_; }

    /** The size of the whole picture the text asks for: block, gutters and border, before any
     *  visible area or the bitmap limits cut it. */
    double fullPictureWidth() const { return fullWidth_; }
    double fullPictureHeight() const { return fullHeight_; }
    /** Whether the picture shows less than its visible area asks for (the bitmap limits). */
    bool pictureCut() const { return pictureCut_; }

    /**
     * Makes the picture only this part of the whole one (in whole-picture pixels from its top
     * left, kept inside it), for a field that shows a window onto a long text; nullopt: the
     * whole picture. Moving the area draws the pixels again but lays nothing out.
     */
    void setVisibleArea(std::optional<math::FlxRect> area);
    const std::optional<math::FlxRect>& visibleArea() const { return visibleArea_; }

    /** Draws the pixels now when they are out of date (always when forced). */
    void drawFrame(bool force = false);
    /** How many times the pixels were drawn (they are drawn only after a change). */
    int renderCount() const { return renderCount_; }

    void draw() override;
    void destroy() override;

private:
    // Lays the text out and gives the sprite a picture of the new size (blank until drawn).
    void relayout();
    // Sizes the picture for the laid-out text, its visible area and the bitmap limits.
    void placePicture();
    void rasterise();
    void drawBorder(openfl::display::BitmapData& target, double left, double top) const;

    std::string text_;
    int size_ = 8;
    std::string font_;
    FlxTextAlign align_ = FlxTextAlign::LEFT;
    bool bold_ = false;
    double fieldWidth_ = 0;
    bool autoSize_ = true;
    bool wordWrap_ = false;
    FlxTextBorderStyle borderStyle_ = FlxTextBorderStyle::NONE;
    uint32_t borderColor_ = 0;
    double borderSize_ = 1;
    double borderQuality_ = 1;

    bool constructed_ = false;  // setters inside the constructor wait for its one layout
    openfl::text::TextLayout layout_;
    int padLeft_ = 0, padTop_ = 0, padRight_ = 0, padBottom_ = 0;
    double fullWidth_ = 1, fullHeight_ = 1;
    std::optional<math::FlxRect> visibleArea_;
    int areaX_ = 0, areaY_ = 0;  // the picture's top left in the whole picture
    bool pictureCut_ = false;
    bool pixelsDirty_ = true;
    uint32_t drawnColor_ = 0;
    int renderCount_ = 0;
};

}  // namespace flixel::text
