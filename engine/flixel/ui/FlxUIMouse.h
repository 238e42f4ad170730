#pragma once
// Where the widgets look for the mouse: one rule for every widget that takes clicks.
//
// A widget is under the mouse when one of its cameras shows it there: its own camera list, or
// the default cameras when it names none (a tab menu lends its own to the widgets on its pages
// while they update, as every group does while drawing), each camera seen through the
// widget's scroll factor. Cameras that do not exist see nothing, and a disabled mouse is over
// nothing. While another widget holds the mouse alone (FlxUI::forceFocus: an open drop-down
// list), the mouse is over nothing else, so a click on the list never presses what lies under.
//
// A group lends its cameras to its members while it updates and draws; a widget that must see
// the mouse outside those moments (a text field letting go of the focus on a click anywhere)
// keeps the cameras of its last draw in a SeenCameras.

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

/** Whether the mouse is enabled and over the object's hitbox on any of the cameras (with no
 *  regard for who holds the mouse). */
bool mouseOverlaps(const FlxObject& object, const CameraList& cameras);

/** The world point under the mouse for the object's scroll factor, on the first of the
 *  cameras that has the mouse inside it; nullopt when none has. */
std::optional<math::FlxPoint> mouseWorldPoint(const FlxObject& object, const CameraList& cameras);

/** Whether the mouse is over `object` through any of its cameras and it may take the mouse
 *  (see above). */
bool mouseOver(const FlxObject& object);

}  // namespace flixel::ui
