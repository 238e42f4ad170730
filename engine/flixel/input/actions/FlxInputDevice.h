#pragma once
// Which kind of device an action input listens to, and the special gamepad ids an input can
// name instead of one gamepad.

namespace flixel::input::actions {

enum class FlxInputDevice { NONE, KEYBOARD, MOUSE, GAMEPAD };

struct FlxInputDeviceID {
    /** Every connected gamepad. */
    static constexpr int ALL = -1;
    /** Whichever gamepad is first in the active list at the time of the check. */
    static constexpr int FIRST_ACTIVE = -2;
    static constexpr int NONE = -3;
};

}  // namespace flixel::input::actions
