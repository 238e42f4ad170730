#pragma once
// Where the mouse is, as a widget sees it: through the cameras the widget is seen on and its
// scroll factor, so a widget on a scrolled, zoomed or screen-fixed camera is hit where it is
// drawn. Cameras that no longer exist are skipped; while the mouse is switched off it is over
// nothing.
//
// A group lends its cameras to its members only while it draws, so a widget inside a page
// learns its cameras by drawing: SeenCameras keeps the ones of its last draw.

#include <flixel/math/FlxPoint.h>

#include <memory>
#include <optional>
#include <vector>

namespace flixel {
class FlxBasic;
class FlxCamera;
class FlxObject;
}  // namespace flixel

namespace flixel::ui {

using CameraList = std::vector<std::shared_ptr<FlxCamera>>;

/** The cameras of a widget's last draw; before its first draw, its own list or the defaults. */
class SeenCameras {
public:
    /** Call from the widget's draw. */
    void drawnNow(const FlxBasic& widget);
    const CameraList& of(const FlxBasic& widget) const;
    /** Whether the widget has been drawn on any camera yet. */
    bool drawn() const { return !last_.empty(); }

private:
    CameraList last_;
};

/** Whether the mouse is over the object's hitbox on any of the cameras. */
bool mouseOverlaps(const FlxObject& object, const CameraList& cameras);

/** The world point under the mouse for the object's scroll factor, on the first of the
 *  cameras that has the mouse inside it; nullopt when none has. */
std::optional<math::FlxPoint> mouseWorldPoint(const FlxObject& object, const CameraList& cameras);

}  // namespace flixel::ui
