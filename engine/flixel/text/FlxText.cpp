/*
 * Turns a string and its format into a sprite picture in three stages. relayout builds the glyph
 * layout and works out the padding and the whole picture's size; placePicture picks the part to
 * show and swaps the bitmap only when its size changes; rasterise paints border and glyphs later,
 * when drawFrame finds the picture stale. Setters enter at the earliest stage their value affects,
 * so a border colour only sets pixelsDirty_. No layout happens until constructed_ is true.
 */
#include <flixel/text/FlxText.h>

#include <Log.h>
#include <StringTools.h>

#include <flixel/graphics/FlxGraphic.h>
#include <openfl/text/EngineFonts.h>
#include <openfl/text/Font.h>

#include <algorithm>
#include <cmath>

namespace flixel::text {

using openfl::display::BitmapData;
using openfl::text::Font;
using openfl::text::LayoutStyle;
using openfl::text::TextAlign;
using openfl::text::TextLayout;

FlxTextAlign alignFromString(std::string_view name) {
    const std::string lower = strings::lowerCase(std::string(name));
    if (lower == "center")
        return FlxTextAlign::CENTER;
    if (lower == "right")
        return FlxTextAlign::RIGHT;
    if (lower == "justify")
        return FlxTextAlign::JUSTIFY;
    return FlxTextAlign::LEFT;
}

// LEFT leaves the switch for the final return, so a value outside the enum also gives "left".
std::string alignToString(FlxTextAlign align) {
    switch (align) {
        case FlxTextAlign::CENTER:
            return "center";
        case FlxTextAlign::RIGHT:
            return "right";
        case FlxTextAlign::JUSTIFY:
            return "justify";
        case FlxTextAlign::LEFT:
            break;
    }
    return "left";
}

namespace {

// An empty name tries the registered default font first and falls back to the default asset.
std::shared_ptr<Font> resolveFont(const std::string& name) {
    if (name.empty()) {
        if (auto font = Font::find(openfl::text::EngineFonts::DEFAULT_NAME))
            return font;
        return Font::findOrDefault(openfl::text::EngineFonts::DEFAULT_ASSET);
    }
    return Font::findOrDefault(name);
}

TextAlign toLayoutAlign(FlxTextAlign align) {
    switch (align) {
        case FlxTextAlign::CENTER:
            return TextAlign::CENTER;
        case FlxTextAlign::RIGHT:
            return TextAlign::RIGHT;
        default:
            // Justified text is shown left-aligned, as the display list's fields show it.
            return TextAlign::LEFT;
    }
}

// Whole pixels of padding a border needs: 1.5 gives 2. The cap comes before the cast, so a huge
// size cannot overflow the int.
int borderReach(double size) {
    return size > 0 ? int(std::ceil(std::min(size, double(BitmapData::MAX_SIDE)))) : 0;
}

}  // namespace

FlxText::FlxText(double x, double y, double fieldWidth, const std::string& text, int size,
                 bool embeddedFont)
    : FlxSprite(x, y), text_(text), size_(std::max(1, size)) {
    (void)embeddedFont;
    // Goes through the setter so that autoSize_ and wordWrap_ are derived from the width.
    setFieldWidth(fieldWidth);
    constructed_ = true;
    relayout();
}

void FlxText::setText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    relayout();
}

void FlxText::setSize(int size) {
    // Clamped before the comparison, so asking for 0 on a text of size 1 changes nothing.
    size = std::max(1, size);
    if (size == size_)
        return;
    size_ = size;
    relayout();
}

void FlxText::setFont(const std::string& font) {
    if (font == font_)
        return;
    font_ = font;
    relayout();
}

void FlxText::setAlignment(FlxTextAlign align) {
    if (align == align_)
        return;
    align_ = align;
    relayout();
}

void FlxText::setBold(bool bold) {
    if (bold == bold_)
        return;
    bold_ = bold;
    relayout();
}

// Has no early return for an equal width: the call also resets autoSize_ and wordWrap_, which may
// have been changed separately since.
void FlxText::setFieldWidth(double width) {
    width = std::max(0.0, width);
    fieldWidth_ = width;
    autoSize_ = width <= 0;
    wordWrap_ = width > 0;
    relayout();
}

void FlxText::setAutoSize(bool on) {
    if (on == autoSize_)
        return;
    autoSize_ = on;
    relayout();
}

void FlxText::setWordWrap(bool on) {
    if (on == wordWrap_)
        return;
    wordWrap_ = on;
    relayout();
}

void FlxText::setBorderStyle(FlxTextBorderStyle style, uint32_t borderColor, double size,
                             double quality) {
    borderStyle_ = style;
    borderColor_ = borderColor;
    borderSize_ = std::max(0.0, size);
    borderQuality_ = std::max(0.0, quality);
    relayout();
}

// The colour does not affect the geometry, so the layout and the bitmap stay and only the pixels
// are redrawn.
void FlxText::setBorderColor(uint32_t argb) {
    if (argb == borderColor_)
        return;
    borderColor_ = argb;
    pixelsDirty_ = true;
}

void FlxText::setBorderSize(double size) {
    size = std::max(0.0, size);
    if (size == borderSize_)
        return;
    borderSize_ = size;
    relayout();
}

// Quality changes how many rings are drawn, not how far they reach, so no new layout is needed.
void FlxText::setBorderQuality(double quality) {
    quality = std::max(0.0, quality);
    if (quality == borderQuality_)
        return;
    borderQuality_ = quality;
    pixelsDirty_ = true;
}

// Bold, field width, wrapping and the visible area keep their values.
FlxText& FlxText::setFormat(const std::string& font, int size, uint32_t rgb,
                            std::string_view alignment, FlxTextBorderStyle borderStyle,
                            uint32_t borderColor, bool embeddedFont) {
    (void)embeddedFont;
    const bool wasConstructed = constructed_;
    constructed_ = false;  // one layout for the lot
    font_ = font;
    size_ = std::max(1, size);
    color = rgb & 0xFFFFFF;
    if (!alignment.empty())
        align_ = alignFromString(alignment);
    borderStyle_ = borderStyle;
    borderColor_ = borderColor;
    borderSize_ = 1;
    borderQuality_ = 1;
    constructed_ = wasConstructed;
    relayout();
    return *this;
}

void FlxText::relayout() {
    if (!constructed_)
        return;
    LayoutStyle style;
    style.font = resolveFont(font_);
    style.size = size_;
    style.align = toLayoutAlign(align_);
    // autoSize_ wins over a field width that is still set; without a fixed width there is no
    // wrapping either.
    const bool fixedWidth = !autoSize_ && fieldWidth_ > 0;
    // The gutters come out of the field width: 300 leaves 296 for the text. The floor of 1 covers
    // fields narrower than their gutters.
    const double inner = std::max(1.0, fieldWidth_ - 2 * GUTTER);
    style.wordWrap = fixedWidth && wordWrap_;
    style.wrapWidth = fixedWidth ? inner : 0;
    // The fonts have no glyph for a tab (it would show as a box): it takes a space's place,
    // one character for one, so positions in the text still match the laid-out glyphs.
    if (text_.find('\t') != std::string::npos) {
        // Only this copy is changed, so text() still returns the tabs.
        std::string shown = text_;
        std::replace(shown.begin(), shown.end(), '\t', ' ');
        layout_ = TextLayout::build(shown, style);
    } else {
        layout_ = TextLayout::build(text_, style);
    }

    const int reach = borderStyle_ == FlxTextBorderStyle::NONE ? 0 : borderReach(borderSize_);
    const bool shadow = borderStyle_ == FlxTextBorderStyle::SHADOW;
    // A shadow falls to the right and down only, so it needs no room on the left or top.
    padLeft_ = shadow ? 0 : reach;
    padTop_ = shadow ? 0 : reach;
    // The extra pixel holds the second bold copy, drawn one pixel to the right.
    padRight_ = reach + (bold_ ? 1 : 0);
    padBottom_ = reach;

    // In doubles: a text or a field width from a file can ask for more than an int holds.
    const double blockWidth = std::ceil(fixedWidth ? inner : layout_.textWidth);
    // An empty text still takes one line, so a field keeps its height while it waits for text.
    const double blockHeight =
        std::ceil(std::max(layout_.textHeight, layout_.ascent + layout_.descent));
    // The border adds to the field width: a 300-pixel field with an outline of size 2 gives 296 +
    // 4 + 2 + 2 = 304.
    fullWidth_ = std::max(1.0, blockWidth + 2 * GUTTER + padLeft_ + padRight_);
    fullHeight_ = std::max(1.0, blockHeight + 2 * GUTTER + padTop_ + padBottom_);
    placePicture();
}

void FlxText::placePicture() {
    // The part asked for, inside the whole picture.
    double left = 0, top = 0, wide = fullWidth_, high = fullHeight_;
    if (visibleArea_) {
        // Offsets stay ints; no text is laid out wider than that anyway.
        auto within = [](double v, double hi) {
            return v > 0 ? std::min({std::floor(v), hi, 1e9}) : 0.0;
        };
        // Stops one pixel short of the far edge, so at least one pixel is left to show. In a
        // picture 304 wide, an area at x 290 of width 50 becomes 14 wide.
        left = within(visibleArea_->x, fullWidth_ - 1);
        top = within(visibleArea_->y, fullHeight_ - 1);
        wide = std::min(fullWidth_ - left, visibleArea_->width > 1 ? visibleArea_->width : 1.0);
        high = std::min(fullHeight_ - top, visibleArea_->height > 1 ? visibleArea_->height : 1.0);
    }
    const BitmapData::Size size = BitmapData::limitedSize(wide, high);
    const bool cut = size.width < std::ceil(wide) || size.height < std::ceil(high);
    // Logs only on the change from whole to cut; pictureCut_ remembers it for the next call.
    if (cut && !pictureCut_) {
        TRACE("FlxText: a text of " + std::to_string(text_.size()) + " bytes needs " +
              std::to_string(std::llround(std::ceil(wide))) + " x " +
              std::to_string(std::llround(std::ceil(high))) +
              " pixels, more than one bitmap holds; showing its top left " +
              std::to_string(size.width) + " x " + std::to_string(size.height));
    }
    pictureCut_ = cut;
    areaX_ = int(left);
    areaY_ = int(top);

    BitmapData* current = pixels();
    // A bitmap of the right size is reused, so moving a visible area of constant size allocates
    // nothing.
    if (!current || current->width() != size.width || current->height() != size.height) {
        auto bitmap = std::make_shared<BitmapData>(size.width, size.height, true, 0x00000000);
        // Shared by every text, so each new picture gets a name of its own.
        static int serial = 0;
        auto picture =
            std::make_shared<graphics::FlxGraphic>("FlxText#" + std::to_string(++serial), bitmap);
        setFrames(picture->imageFrame());
    }
    // Needed for a reused bitmap too, which still shows the old text or area.
    pixelsDirty_ = true;
}

void FlxText::setVisibleArea(std::optional<math::FlxRect> area) {
    if (area == visibleArea_)
        return;
    visibleArea_ = area;
    if (constructed_)
        placePicture();
}

void FlxText::drawBorder(BitmapData& target, double left, double top) const {
    const uint32_t rgb = borderColor_ & 0xFFFFFF;
    const double opacity = ((borderColor_ >> 24) & 0xFF) / 255.0;
    if (opacity <= 0 || borderSize_ <= 0)
        return;
    // Size 3 at quality 0.5 rounds to 2 rings, at 1.5 and 3 pixels. Quality 0 still draws one
    // ring, at the full size.
    const int rings = std::max(1, int(std::lround(borderSize_ * borderQuality_)));
    // Bold doubles each border copy as well, so the border follows the thickened glyphs.
    auto copyAt = [&](double dx, double dy) {
        layout_.draw(target, rgb, left + dx, top + dy, opacity);
        if (bold_)
            layout_.draw(target, rgb, left + dx + 1, top + dy, opacity);
    };
    for (int ring = 1; ring <= rings; ++ring) {
        // The last ring lands exactly on borderSize_, which the padding from relayout has room
        // for.
        const double d = borderSize_ * ring / rings;
        switch (borderStyle_) {
            // A shadow is repeated per ring too: size 2 at quality 1 draws copies at 1 and 2
            // pixels.
            case FlxTextBorderStyle::SHADOW:
                copyAt(d, d);
                break;
            case FlxTextBorderStyle::OUTLINE:
                copyAt(-d, -d);
                copyAt(0, -d);
                copyAt(d, -d);
                copyAt(-d, 0);
                copyAt(d, 0);
                copyAt(-d, d);
                copyAt(0, d);
                copyAt(d, d);
                break;
            case FlxTextBorderStyle::OUTLINE_FAST:
                copyAt(-d, -d);
                copyAt(d, -d);
                copyAt(-d, d);
                copyAt(d, d);
                break;
            case FlxTextBorderStyle::NONE:
                return;
        }
    }
}

void FlxText::rasterise() {
    BitmapData* target = pixels();
    // Leaves pixelsDirty_ set, so a later drawFrame tries again once there is a bitmap.
    if (!target)
        return;
    // The bitmap may be a reused one, so the old glyphs are cleared first. The border is drawn
    // next and the text last, on top of it.
    std::fill(target->mutablePixels().begin(), target->mutablePixels().end(), 0u);
    const double left = textOffsetX(), top = textOffsetY();
    if (borderStyle_ != FlxTextBorderStyle::NONE)
        drawBorder(*target, left, top);
    const uint32_t rgb = color & 0xFFFFFF;
    layout_.draw(*target, rgb, left, top);
    if (bold_)
        layout_.draw(*target, rgb, left + 1, top);
    target->markDirty();
    // Stored without the top byte, in the same form drawFrame compares.
    drawnColor_ = rgb;
    pixelsDirty_ = false;
    ++renderCount_;
}

void FlxText::drawFrame(bool force) {
    // `color` can be assigned directly, with no setter to mark the pixels stale, so it is compared
    // with the colour last drawn.
    if (force || pixelsDirty_ || (color & 0xFFFFFF) != drawnColor_)
        rasterise();
}

void FlxText::draw() {
    // Must run before `color` is set to white below, or the glyphs would be painted white.
    drawFrame();
    // The glyphs already carry the colour: show the picture untinted.
    struct Untinted {
        uint32_t& color;
        uint32_t kept;
        // Restores the colour however the function exits. If white stayed behind, the next
        // drawFrame would take it for a colour change.
        ~Untinted() { color = kept; }
    } untinted{color, color};
    color = 0xFFFFFF;
    FlxSprite::draw();
}

void FlxText::destroy() {
    // Releases the glyph layout; text_ and the format fields are not cleared here.
    layout_ = TextLayout();
    FlxSprite::destroy();
}

}  // namespace flixel::text
