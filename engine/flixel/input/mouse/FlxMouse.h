#pragma once
// The mouse in game coordinates. The backend reports window pixels; the game is letterboxed
// into the window, so the game's scale mode (FlxG::scaleMode) turns them into game pixels.
// setWindowToGame replaces that mapping (tests, tools).
//
// Buttons follow the same protocol as the keyboard (InputDevices.h).

#include <flixel/input/FlxInputState.h>

#include <functional>
#include <utility>

namespace backend {
struct Event;
}

namespace flixel {
class FlxObject;
class FlxCamera;
}  // namespace flixel

namespace flixel::input::mouse {

class FlxMouse {
public:
    /** Maps a window position (pixels) to a game position (game pixels). */
    using WindowToGame = std::function<std::pair<double, double>(double windowX, double windowY)>;

    /** Position in game pixels (screen space of a camera at 0, 0 with zoom 1). */
    double x = 0;
    double y = 0;
    double screenX = 0;
    double screenY = 0;
    /** Last position in window pixels. */
    double windowX = 0;
    double windowY = 0;
    /** Wheel steps this frame; positive is away from the player. */
    int wheel = 0;
    bool enabled = true;

    void setWindowToGame(WindowToGame mapping);

    bool pressed() const { return enabled && left_.pressed(); }
    bool justPressed() const { return enabled && left_.justPressed; }
    bool justReleased() const { return enabled && left_.justReleased; }
    bool pressedMiddle() const { return enabled && middle_.pressed(); }
    bool justPressedMiddle() const { return enabled && middle_.justPressed; }
    bool justReleasedMiddle() const { return enabled && middle_.justReleased; }
    bool pressedRight() const { return enabled && right_.pressed(); }
    bool justPressedRight() const { return enabled && right_.justPressed; }
    bool justReleasedRight() const { return enabled && right_.justReleased; }

    /**
     * The mouse position as a camera shows the world: through the camera's viewport, zoom
     * (about the viewport centre) and scroll, for an object with that scroll factor.
     * Camera needs x, y, width, height, zoom and scroll.x / scroll.y.
     */
    template <class Camera>
    std::pair<double, double> viewPosition(const Camera& camera, double scrollFactorX = 1,
                                           double scrollFactorY = 1) const {
        const double zoom = camera.zoom != 0 ? camera.zoom : 1;
        const double localX = (screenX - camera.x - camera.width / 2.0) / zoom + camera.width / 2.0;
        const double localY =
            (screenY - camera.y - camera.height / 2.0) / zoom + camera.height / 2.0;
        return {localX + camera.scroll.x * scrollFactorX, localY + camera.scroll.y * scrollFactorY};
    }

    /**
     * Whether the mouse is over the object as one camera shows it. Object needs x, y, width,
     * height and scrollFactor.x / scrollFactor.y.
     */
    template <class Object, class Camera>
    bool overlapsIn(const Object& object, const Camera& camera) const {
        if (mouseOutside(camera))
            return false;
        auto [worldX, worldY] = viewPosition(camera, object.scrollFactor.x, object.scrollFactor.y);
        return worldX >= object.x && worldX < object.x + object.width && worldY >= object.y &&
               worldY < object.y + object.height;
    }

    /**
     * Whether the mouse is over the object: in `camera` when one is given, else in any of the
     * cameras the object draws on (its own list, or the default cameras).
     */
    bool overlaps(const FlxObject& object, const FlxCamera* camera = nullptr) const;

    void onEvent(const backend::Event& event);
    void update();
    void reset();

private:
    template <class Camera>
    bool mouseOutside(const Camera& camera) const {
        return screenX < camera.x || screenY < camera.y || screenX >= camera.x + camera.width ||
               screenY >= camera.y + camera.height;
    }
    void remap();

    WindowToGame windowToGame_;
    FlxInputRecord left_, middle_, right_;
};

}  // namespace flixel::input::mouse
