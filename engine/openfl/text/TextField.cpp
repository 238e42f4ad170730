/*
 * Lays text out and paints it into a bitmap that the renderer shows as one quad. Setters only
 * store values and mark the field dirty; the work happens in update, which the size getters,
 * bitmapData and draw call first. Several changes in a row therefore cost one redraw. Since update
 * also applies auto-sizing, reading a size can change the field's width, height and x.
 */
#include <openfl/text/TextField.h>

#include <Log.h>

#include <algorithm>
#include <cmath>

namespace openfl::text {

using openfl::display::BitmapData;

TextField::TextField() = default;

void TextField::setText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    invalidate();
}

void TextField::setTextColor(uint32_t color) {
    // Alpha bits are ignored: 0xFF123456 over 0x123456 is no change and causes no redraw.
    if ((color & 0xFFFFFF) == textColor())
        return;
    format_.color = color & 0xFFFFFF;
    invalidate();
}

void TextField::setDefaultTextFormat(const TextFormat& format) {
    format_ = format;
    format_.color &= 0xFFFFFF;
    invalidate();
}

void TextField::setAutoSize(TextFieldAutoSize mode) {
    autoSize_ = mode;
    invalidate();
}

void TextField::setMultiline(bool multiline) {
    multiline_ = multiline;
    invalidate();
}

void TextField::setWordWrap(bool wrap) {
    wordWrap_ = wrap;
    invalidate();
}

double TextField::width() {
    update();
    return width_;
}

double TextField::height() {
    update();
    return height_;
}

void TextField::setWidth(double width) {
    // With auto-size on and word wrap off, this width lasts only until the next update, but it is
    // the old width that centre and right modes measure their shift from.
    width_ = std::max(0.0, width);
    invalidate();
}

void TextField::setHeight(double height) {
    height_ = std::max(0.0, height);
    invalidate();
}

double TextField::textWidth() {
    update();
    return layout_.textWidth;
}

double TextField::textHeight() {
    update();
    return layout_.textHeight;
}

const openfl::display::BitmapData& TextField::bitmapData() {
    update();
    // The reference holds only until an update that needs another bitmap size, which replaces the
    // object.
    return *bitmap_;
}

void TextField::update() {
    if (!dirty_ && bitmap_)
        return;
    dirty_ = false;

    LayoutStyle style;
    style.font = Font::findOrDefault(format_.font);
    style.size = format_.size;
    style.leading = format_.leading;
    style.letterSpacing = format_.letterSpacing;
    style.align = format_.align;
    style.wordWrap = wordWrap_;
    // The gutters come off both sides: a width of 100 wraps at 96.
    style.wrapWidth = wordWrap_ ? std::max(0.0, width_ - 2 * GUTTER) : 0;
    layout_ = TextLayout::build(text_, style);

    if (autoSize_ != TextFieldAutoSize::NONE) {
        const double oldWidth = width_;
        // Text 33.4 wide gives 34 + 4 = 38. From an old width of 100, CENTER moves x by 31 and
        // RIGHT by 62. With word wrap the width is an input to the layout, so only the height
        // follows the text and x stays.
        if (!wordWrap_)
            width_ = std::ceil(layout_.textWidth) + 2 * GUTTER;
        height_ = std::ceil(layout_.textHeight) + 2 * GUTTER;
        // The edge (or centre) the mode names stays where it was.
        if (autoSize_ == TextFieldAutoSize::CENTER)
            x += (oldWidth - width_) / 2;
        else if (autoSize_ == TextFieldAutoSize::RIGHT)
            x += oldWidth - width_;
    }
    // This must follow auto-sizing, as it needs the final width. Wrapped lines keep the x the
    // layout gave them.
    if (!wordWrap_ && format_.align != TextFormatAlign::LEFT) {
        // Alignment works inside the field, not inside the widest line.
        const double box = width_ - 2 * GUTTER;
        for (LayoutLine& line : layout_.lines) {
            line.x = format_.align == TextFormatAlign::CENTER  ? std::floor((box - line.width) / 2)
                     : format_.align == TextFormatAlign::RIGHT ? box - line.width
                                                               : 0;
        }
    }

    // A field never outgrows one bitmap: what lies past the limits is cut off.
    const BitmapData::Size limit = BitmapData::limitedSize(width_, height_);
    // Sizes below 1 bypass the limit's result: 0 stays 0 and 0.4 becomes 1.
    const int w = width_ < 1 ? int(std::ceil(width_)) : limit.width;
    const int h = height_ < 1 ? int(std::ceil(height_)) : limit.height;
    const bool cut = w < std::ceil(width_) || h < std::ceil(height_);
    // Logged only on the change from whole to cut, so a field that stays too large does not repeat
    // it at each redraw.
    if (cut && !cut_)
        TRACE("TextField: " + std::to_string(std::llround(std::ceil(width_))) + " x " +
              std::to_string(std::llround(std::ceil(height_))) +
              " pixels are more than one bitmap holds; showing its top left " + std::to_string(w) +
              " x " + std::to_string(h));
    cut_ = cut;
    // A bitmap of the right size is reused, and must be wiped to transparent first or the old text
    // would show through the new.
    if (!bitmap_ || bitmap_->width() != w || bitmap_->height() != h)
        bitmap_ = std::make_shared<BitmapData>(w, h, true, 0x00000000);
    else
        std::fill(bitmap_->mutablePixels().begin(), bitmap_->mutablePixels().end(), 0u);
    layout_.draw(*bitmap_, format_.color, GUTTER, GUTTER);
    bitmap_->markDirty();
    ++renderCount_;
}

std::optional<openfl::geom::Rectangle> TextField::contentBounds() const {
    // The size follows the text lazily; bring it up to date first.
    auto* self = const_cast<TextField*>(this);
    return openfl::geom::Rectangle{0, 0, self->width(), self->height()};
}

void TextField::draw(render::Renderer& renderer, const openfl::display::DrawContext& context) {
    update();
    if (!bitmap_ || context.alpha <= 0)
        return;
    const render::Texture* texture = openfl::display::textureFor(*bitmap_, renderer);
    if (!texture)
        return;
    const float left = float(context.x), top = float(context.y);
    // The quad takes the bitmap's size, not the field's, so a field that was cut or has a
    // fractional size is not stretched.
    const float right = left + float(bitmap_->width()), bottom = top + float(bitmap_->height());
    render::Quad quad;
    quad.texture = texture;
    // Corners run clockwise from the top left, each as x, y and texture coordinates from 0 to 1.
    quad.corners[0] = {left, top, 0, 0};
    quad.corners[1] = {right, top, 1, 0};
    quad.corners[2] = {right, bottom, 1, 1};
    quad.corners[3] = {left, bottom, 0, 1};
    quad.color.alphaMultiplier = float(context.alpha);
    quad.smooth = false;  // pixel for pixel
    renderer.drawQuad(quad);
}

}  // namespace openfl::text
