/*
 * Tracks the pointer and three buttons, and tests the pointer against cameras and objects. Events
 * store the window position, remap() turns it into game pixels, and viewPosition() carries that
 * through a camera into world coordinates. Button and wheel input collects in onEvent() and is
 * spent by update(), so game code has to read it before update() runs.
 */
#include <flixel/input/mouse/FlxMouse.h>

#include <backend/Backend.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/input/InputDevices.h>

namespace flixel::input::mouse {

// Remaps at once, so the position is right before the next mouse event. An empty mapping hands
// control back to the scale mode.
void FlxMouse::setWindowToGame(WindowToGame mapping) {
    windowToGame_ = std::move(mapping);
    remap();
}

// A custom mapping wins over the scale mode; with neither, window pixels are used unchanged.
void FlxMouse::remap() {
    if (windowToGame_) {
        auto [gameX, gameY] = windowToGame_(windowX, windowY);
        screenX = gameX;
        screenY = gameY;
    } else if (FlxG::scaleMode) {
        // The game's letterbox: where the game area sits in the window and how it is scaled.
        const math::FlxPoint game = FlxG::scaleMode->windowToGame(windowX, windowY);
        screenX = game.x;
        screenY = game.y;
    } else {
        screenX = windowX;
        screenY = windowY;
    }
    x = screenX;
    y = screenY;
}

std::pair<double, double> FlxMouse::viewPosition(const FlxCamera& camera, double scrollFactorX,
                                                 double scrollFactorY) const {
    // The inverse of the camera's own drawing: view point -> (p - w/2) * zoom + w/2.
    const double zoom = camera.zoom != 0 ? camera.zoom : 1;
    const double halfWidth = camera.width / 2.0;
    const double halfHeight = camera.height / 2.0;
    // For a camera at x 0, 100 wide, with zoom 2, screenX 75 gives (75 - 50) / 2 + 50 = 62.5. A
    // scroll of 10 with factor 1 then makes it 72.5.
    const double viewX = (screenX - camera.x - halfWidth) / zoom + halfWidth;
    const double viewY = (screenY - camera.y - halfHeight) / zoom + halfHeight;
    return {viewX + camera.scroll.x * scrollFactorX, viewY + camera.scroll.y * scrollFactorY};
}

// The right and bottom edges are outside, so cameras placed side by side never both claim the
// pointer.
bool FlxMouse::insideCamera(const FlxCamera& camera) const {
    return screenX >= camera.x && screenY >= camera.y && screenX < camera.x + camera.width &&
           screenY < camera.y + camera.height;
}

bool FlxMouse::overlaps(const FlxObject& object, const FlxCamera* camera) const {
    auto overlapsIn = [&](const FlxCamera& each) {
        // Without this test an object scrolled beyond the camera's edge could be hit where that
        // camera does not draw.
        if (!insideCamera(each))
            return false;
        // Uses the object's own scroll factor, so the same pointer can map to different world
        // points for different objects.
        auto [worldX, worldY] = viewPosition(each, object.scrollFactor.x, object.scrollFactor.y);
        return worldX >= object.x && worldX < object.x + object.width && worldY >= object.y &&
               worldY < object.y + object.height;
    };
    if (camera)
        return overlapsIn(*camera);
    for (const auto& each : object.getCameras())
        if (each && overlapsIn(*each))
            return true;
    return false;
}

void FlxMouse::onEvent(const backend::Event& event) {
    using backend::EventType;
    switch (event.type) {
        // The position is followed even while the mouse is disabled; only buttons and the wheel
        // are held back.
        case EventType::MouseMove:
            windowX = event.x;
            windowY = event.y;
            remap();
            return;
        case EventType::MouseDown:
        case EventType::MouseUp: {
            FlxInputRecord* button = event.button == 0   ? &left_
                                     : event.button == 1 ? &middle_
                                     : event.button == 2 ? &right_
                                                         : nullptr;
            if (!button || !enabled)
                return;
            if (event.type == EventType::MouseDown)
                button->press();
            else
                button->release();
            markInputChanged();
            return;
        }
        case EventType::MouseWheel:
            // Adds up, because several wheel events can arrive before one update().
            if (enabled)
                wheel += event.wheel;
            return;
        case EventType::WindowResized:
            remap();  // the letterbox moved
            return;
        case EventType::WindowFocusLost:
            reset();
            return;
        default:
            return;
    }
}

void FlxMouse::update() {
    left_.advance();
    middle_.advance();
    right_.advance();
    wheel = 0;
    // Picks up a scale mode that changed without any mouse event.
    remap();
}

bool FlxMouse::visible() const {
    return backend::current().cursorShown();
}

void FlxMouse::setVisible(bool shown) {
    backend::current().showCursor(shown);
}

// Clears the buttons and wheel but keeps the position.
void FlxMouse::reset() {
    left_ = middle_ = right_ = FlxInputRecord{};
    wheel = 0;
    markInputChanged();
}

}  // namespace flixel::input::mouse
