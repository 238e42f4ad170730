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

    /** Position in game pixels (x, y and screenX, screenY are the same). */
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
    /** The system cursor over the window (the backend's). */
    bool visible() const;
    void setVisible(bool shown);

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
     * The world point under the mouse as the camera shows it (through its place on the game
     * area, its zoom about its centre and its scroll), for an object with that scroll factor.
     */
    std::pair<double, double> viewPosition(const FlxCamera& camera, double scrollFactorX = 1,
                                           double scrollFactorY = 1) const;
    /** Whether the mouse is inside the camera's place on the game area. */
    bool insideCamera(const FlxCamera& camera) const;

    /**
     * Whether the mouse is over the object: in `camera` when one is given, else in any of the
     * cameras the object draws on (its own list, or the default cameras).
     */
    bool overlaps(const FlxObject& object, const FlxCamera* camera = nullptr) const;

    void onEvent(const backend::Event& event);
    void update();
    void reset();

private:
    void remap();

    WindowToGame windowToGame_;
    FlxInputRecord left_, middle_, right_;
};

}  // namespace flixel::input::mouse
