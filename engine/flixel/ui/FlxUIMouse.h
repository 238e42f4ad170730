#pragma once
// Where the widgets look for the mouse: one rule for every widget that takes clicks.
//
// A widget is under the mouse when one of its cameras shows it there: its own camera list, or
// the default cameras when it names none (a tab menu lends its own to the widgets on its pages
// while they update, as every group does while drawing), each camera seen through the
// widget's scroll factor. Cameras that do not exist see nothing, and a disabled mouse is over
// nothing. While another widget holds the mouse alone (FlxUI::forceFocus: an open drop-down
// list), the mouse is over nothing else, so a click on the list never presses what lies under.

namespace flixel {
class FlxObject;
}

namespace flixel::ui {

/** Whether the mouse is over `object` through any of its cameras and it may take the mouse
 *  (see above). */
bool mouseOver(const FlxObject& object);

}  // namespace flixel::ui
