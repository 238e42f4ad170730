/*
 * Assembles the header from given or default parts, then lays them out against the background's
 * size. The button is made square at the background's height and its hit box is then stretched,
 * with the offset moved the other way to keep the picture in place. Parts are added back to front,
 * so the label is drawn last.
 */
#include "FlxUIDropDownHeader.h"

using flixel::FlxSprite;
using flixel::math::FlxRect;
using flixel::ui::FlxUI9SliceSprite;
using flixel::ui::FlxUISpriteButton;
using flixel::ui::FlxUIText;

FlxUIDropDownHeader::FlxUIDropDownHeader(double width, std::shared_ptr<FlxSprite> background,
                                         std::shared_ptr<FlxUIText> text,
                                         std::shared_ptr<FlxUISpriteButton> button)
    : background(std::move(background)), text(std::move(text)), button(std::move(button)) {
    // The parameters share the members' names and have been moved from, so the members must be
    // reached through this.
    if (!this->background)
        this->background = std::make_shared<FlxUI9SliceSprite>(0, 0, FlxUI9SliceSprite::BOX_ASSET,
                                                               FlxRect(0, 0, width, 20),
                                                               flixel::ui::Slice9{1, 1, 14, 14});
    if (!this->button) {
        this->button = std::make_shared<FlxUISpriteButton>(
            0, 0, std::make_shared<FlxSprite>(0, 0, ARROW_ASSET));
        this->button->loadGraphicSlice9({BUTTON_ASSET}, 80, 20, {{6, 6, 11, 11}}, 18, 18);
    }
    const auto& bg = *this->background;
    auto& arrow = *this->button;
    arrow.resize(bg.height, bg.height);
    arrow.x = bg.x + bg.width - arrow.width;

    // The arrow's hit box spans the header; the picture and the face stay at the right end.
    arrow.width = width;
    // With width 120 and a 20 pixel frame the offset drops by 100, which draws the picture 100
    // pixels right of the hit box's left edge.
    arrow.offset.x -= width - arrow.frameWidth;
    arrow.x = offset.x;
    // The face is a separate sprite and needs the same shift.
    if (arrow.face)
        arrow.face->offset.x += arrow.offset.x;

    if (!this->text)
        this->text = std::make_shared<FlxUIText>(0, 0, int(bg.width));
    this->text->setPosition(2, 4);
    this->text->setColor(0xFF000000);

    add(this->background);
    add(this->button);
    add(this->text);
}

void FlxUIDropDownHeader::destroy() {
    FlxUIGroup::destroy();
    // Null parts are skipped, and the pointers are released only after the loop has used them.
    for (FlxSprite* part : {background.get(), static_cast<FlxSprite*>(text.get()),
                            static_cast<FlxSprite*>(button.get())})
        if (part)
            part->destroy();
    background.reset();
    text.reset();
    button.reset();
}
