/*
 * Runs a clickable sprite with a text label through normal, highlighted and pressed states. Each
 * update reads the mouse, works out the click and the new status, moves the label to match and
 * only then fires the callbacks. The status also selects the skin frame and the label's offset and
 * alpha.
 */
#include <flixel/ui/FlxButton.h>

#include <flixel/FlxG.h>
#include <flixel/input/mouse/FlxMouse.h>
#include <flixel/ui/FlxUIMouse.h>

#include <Log.h>

#include <algorithm>
#include <cmath>

namespace flixel::ui {

FlxButton::FlxButton(double x, double y, const std::string& text, std::function<void()> onClick)
    : FlxSprite(x, y) {
    loadGraphic(SKIN_ASSET, true, SKIN_WIDTH, SKIN_HEIGHT);
    if (!frames) {
        // Without the asset the button still shows and works, as a plain grey bar.
        TRACE(std::string("FlxButton: no skin at ") + SKIN_ASSET);
        makeGraphic(SKIN_WIDTH, SKIN_HEIGHT, 0xFFB8B8B8);
    }
    onUp.callback = std::move(onClick);
    scrollFactor.set(0, 0);

    label = std::make_shared<text::FlxText>(x, y, SKIN_WIDTH, text);
    label->setFormat("", 8, 0x333333, "center");
    // Centres the text vertically on a whole pixel; the last offset moves the label down by one
    // pixel while pressed.
    const double top = std::floor((SKIN_HEIGHT - label->height) / 2);
    labelOffsets = {math::FlxPoint(0, top), math::FlxPoint(0, top), math::FlxPoint(0, top + 1)};
    showStatusFrame();
    placeLabel();
}

void FlxButton::setStatus(int status) {
    // The clamp keeps status_ usable as an index into labelOffsets and labelAlphas.
    status_ = std::clamp(status, NORMAL, PRESSED);
    showStatusFrame();
}

std::string FlxButton::text() const {
    return label ? label->text() : std::string();
}

void FlxButton::setText(const std::string& text) {
    if (label)
        label->setText(text);
}

bool FlxButton::mouseOver() const {
    // Not while an open list holds the mouse (FlxUIMouse.h).
    return ui::mouseOver(*this);
}

void FlxButton::showStatusFrame() {
    // A graphic with fewer frames than statuses shows its last frame for the rest, so a
    // single-frame graphic looks the same in each status.
    if (frames && numFrames() > 0)
        setFrame(frames->getByIndex(std::min(status_, numFrames() - 1)));
}

void FlxButton::placeLabel() {
    if (!label)
        return;
    const math::FlxPoint& at = labelOffsets[std::size_t(status_)];
    label->x = x + at.x;
    label->y = y + at.y;
    label->scrollFactor = scrollFactor;
    label->cameras = cameras;
    label->alpha = alpha * labelAlphas[std::size_t(status_)];
    label->visible = visible;
}

void FlxButton::update(double elapsed) {
    FlxSprite::update(elapsed);
    justReleased_ = false;

    const bool over = visible && mouseOver();
    const auto& mouse = FlxG::mouse;
    // Only a press that begins over the button arms it, so dragging a held mouse in from outside
    // cannot click.
    if (over && mouse.justPressed())
        armed_ = true;
    bool clicked = false;
    // The click is worked out before disarming, which would erase it. Disarming whenever the mouse
    // is up also clears a press that was released outside the button.
    if (mouse.justReleased() || !mouse.pressed()) {
        clicked = armed_ && over && mouse.justReleased();
        armed_ = false;
    }

    const int before = status_;
    // Holding the mouse after pressing elsewhere gives HIGHLIGHT, not PRESSED, because the button
    // is not armed.
    const int now = !over ? NORMAL : (armed_ && mouse.pressed()) ? PRESSED : HIGHLIGHT;
    setStatus(now);
    placeLabel();
    if (label)
        label->update(elapsed);

    // Callbacks last: one of them may close the state that holds us.
    if (now != before) {
        // Going straight from NORMAL to PRESSED in one update fires onOver and then onDown.
        if (now == NORMAL)
            onOut.fire();
        else if (before == NORMAL)
            onOver.fire();
        if (now == PRESSED)
            onDown.fire();
    }
    if (clicked) {
        // Set before the callback so that the callback can see it; the next update clears it.
        justReleased_ = true;
        onUp.fire();
    }
}

void FlxButton::draw() {
    FlxSprite::draw();
    // Placed again so that changes made to the button since its update reach the label in this
    // frame.
    placeLabel();
    if (label && label->visible && label->exists)
        label->draw();
}

void FlxButton::destroy() {
    if (label)
        label->destroy();
    // Emptying the events releases whatever the callbacks captured, which could otherwise keep
    // their objects alive.
    onUp = onDown = onOver = onOut = FlxButtonEvent{};
    FlxSprite::destroy();
}

}  // namespace flixel::ui
