#pragma once
// A display-list text field: text in one format, drawn at (x, y) in window pixels. Its pixels
// live in bitmap data that is drawn again only when the text, its format or its size changed;
// the renderer shows that bitmap as one textured quad. A field larger than one bitmap may be
// (BitmapData::limitedSize) shows its top left part.
//
//   auto field = std::make_shared<TextField>();
//   field->setDefaultTextFormat(TextFormat("VCR OSD Mono", 12, 0xFFFFFF));
//   field->setAutoSize(TextFieldAutoSize::LEFT);
//   field->setText("FPS: 60");
//   Lib::current->addChild(field);

#include <openfl/display/BitmapData.h>
#include <openfl/display/DisplayObject.h>
#include <openfl/text/TextFieldAutoSize.h>
#include <openfl/text/TextFormat.h>
#include <openfl/text/TextLayout.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace openfl::text {

class TextField : public openfl::display::DisplayObject {
public:
    // Space between the field's edge and its text, on every side.
    static constexpr double GUTTER = 2;

    TextField();

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    /** The format's colour (RGB). Setting it recolours the whole text. */
    uint32_t textColor() const { return format_.color & 0xFFFFFF; }
    void setTextColor(uint32_t color);
    const TextFormat& defaultTextFormat() const { return format_; }
    void setDefaultTextFormat(const TextFormat& format);

    TextFieldAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextFieldAutoSize mode);
    bool multiline() const { return multiline_; }
    void setMultiline(bool multiline);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool wrap);
    // Kept for the callers that set them; this field takes no input either way.
    bool selectable = true;
    bool mouseEnabled = true;

    /** The field's size: the text's plus the gutters when it sizes itself, else as set. */
    double width();
    double height();
    void setWidth(double width);
    void setHeight(double height);
    /** The size of the laid-out text alone. */
    double textWidth();
    double textHeight();

    /** The field's pixels, drawn again first when something changed. */
    const openfl::display::BitmapData& bitmapData();
    /** How many times the pixels were drawn (a field redraws only after a change). */
    int renderCount() const { return renderCount_; }

    void draw(render::Renderer& renderer, const openfl::display::DrawContext& context) override;
    /** The field's rectangle, (0, 0, width, height). */
    std::optional<openfl::geom::Rectangle> contentBounds() const override;

private:
    void invalidate() { dirty_ = true; }
    void update();

    std::string text_;
    TextFormat format_;
    TextFieldAutoSize autoSize_ = TextFieldAutoSize::NONE;
    bool multiline_ = false;
    bool wordWrap_ = false;
    double width_ = 100, height_ = 100;

    bool dirty_ = true;
    TextLayout layout_;
    std::shared_ptr<openfl::display::BitmapData> bitmap_;
    bool cut_ = false;  // the bitmap shows less than the field (logged once while it lasts)
    int renderCount_ = 0;
};

}  // namespace openfl::text
