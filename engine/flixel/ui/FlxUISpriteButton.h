#pragma once
// A widget-set button whose face is a sprite instead of a text (the drop-down's arrow).
//
//   auto arrow = std::make_shared<FlxUISpriteButton>(
//       0, 0, std::make_shared<FlxSprite>(0, 0, "assets/.../dropdown_mark.png"));
//
// The face is placed like a label: at the button's position plus the current state's label
// offset, minus its own `offset`; resize() and autoCenterLabel() centre it on the skin.

#include <flixel/ui/FlxUIButton.h>

#include <memory>

namespace flixel::ui {

class FlxUISpriteButton : public FlxUIButton {
public:
    FlxUISpriteButton(double x = 0, double y = 0, std::shared_ptr<FlxSprite> face = nullptr,
                      std::function<void()> onClick = {});

    std::shared_ptr<FlxSprite> face;

    void update(double elapsed) override;
    void draw() override;
    void destroy() override;

protected:
    void placeLabel() override;
    math::FlxPoint labelSize() const override;
};

}  // namespace flixel::ui
