#pragma once
// Whether the mouse is over an object as the player sees it: through each camera the object
// draws on (its own list, else the default cameras) and its scroll factor. The buttons and the
// drop-down's "press outside closes the list" share this one test.

namespace flixel {
class FlxObject;
}

namespace flixel::ui {

/** The mouse is enabled and over the object's hitbox in one of its existing cameras. */
bool mouseOver(const FlxObject& object);

}  // namespace flixel::ui
