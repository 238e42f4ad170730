/*
 * Swaps the button's text for a sprite that is not a group member, so this class itself places,
 * updates, draws and destroys it. placeLabel() copies the button's position, scroll, cameras,
 * alpha and visibility to the face, overwriting values set on it directly.
 */
#include <flixel/ui/FlxUISpriteButton.h>

namespace flixel::ui {

FlxUISpriteButton::FlxUISpriteButton(double x, double y, std::shared_ptr<FlxSprite> faceSprite,
                                     std::function<void()> onClick)
    : FlxUIButton(x, y, "", std::move(onClick)), face(std::move(faceSprite)) {
    label.reset();  // the face stands where the text would
    // Must run here: the base constructor ran before face existed, and virtual calls made there
    // cannot reach this class's labelSize().
    autoCenterLabel();
}

math::FlxPoint FlxUISpriteButton::labelSize() const {
    return face ? math::FlxPoint(face->width, face->height) : math::FlxPoint();
}

void FlxUISpriteButton::placeLabel() {
    FlxUIButton::placeLabel();
    if (!face)
        return;
    const math::FlxPoint& at = labelOffsets[std::size_t(status())];
    face->x = x + at.x;
    face->y = y + at.y;
    face->scrollFactor = scrollFactor;
    face->cameras = cameras;
    face->alpha = alpha;
    face->visible = visible;
}

void FlxUISpriteButton::update(double elapsed) {
    FlxUIButton::update(elapsed);
    if (face && face->active)
        face->update(elapsed);
}

void FlxUISpriteButton::draw() {
    FlxUIButton::draw();
    // Placed again just before drawing, so the face follows the button's latest position and
    // state.
    placeLabel();
    if (face && face->visible && face->exists)
        face->draw();
}

void FlxUISpriteButton::destroy() {
    if (face)
        face->destroy();
    FlxUIButton::destroy();
}

}  // namespace flixel::ui
