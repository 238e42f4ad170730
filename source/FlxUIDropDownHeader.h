#pragma once
// The closed face of a drop-down: a box showing the selected label, with an arrow button at
// its right end whose hit box covers the whole header (so a click anywhere on it toggles the
// list). The background's size is the size of every row of the drop-down.
//
// Parts not given are made: the box skin at width x 20, the arrow on the thin button skin,
// and a black label at (2, 4) as wide as the box.

#include <flixel/ui/FlxUI9SliceSprite.h>
#include <flixel/ui/FlxUIGroup.h>
#include <flixel/ui/FlxUISpriteButton.h>
#include <flixel/ui/FlxUIText.h>

#include <memory>

class FlxUIDropDownHeader : public flixel::ui::FlxUIGroup {
public:
    static constexpr const char* ARROW_ASSET = "assets/flixel/flixel-ui/img/dropdown_mark.png";
    static constexpr const char* BUTTON_ASSET = "assets/flixel/flixel-ui/img/button_thin.png";

    explicit FlxUIDropDownHeader(double width = 120,
                                 std::shared_ptr<flixel::FlxSprite> background = nullptr,
                                 std::shared_ptr<flixel::ui::FlxUIText> text = nullptr,
                                 std::shared_ptr<flixel::ui::FlxUISpriteButton> button = nullptr);

    std::shared_ptr<flixel::FlxSprite> background;
    std::shared_ptr<flixel::ui::FlxUIText> text;
    std::shared_ptr<flixel::ui::FlxUISpriteButton> button;

    void destroy() override;
};
