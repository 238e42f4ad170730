/*
 * Answers whether a key or gamepad button is in its trigger state by asking the shared devices()
 * at the moment of the check. The gamepad is looked up anew each time, so a change of the first
 * active one takes effect without rebinding.
 */
#include <flixel/input/actions/FlxActionInputDigital.h>

#include <flixel/input/InputDevices.h>

namespace flixel::input::actions {

bool FlxActionInputDigitalKeyboard::inTriggerState() const {
    return devices().keys.checkStatus(inputID, trigger);
}

bool FlxActionInputDigitalGamepad::inTriggerState() const {
    const gamepad::FlxGamepadManager& gamepads = devices().gamepads;
    if (deviceID == FlxInputDeviceID::ALL) {
        for (const gamepad::FlxGamepad* each : gamepads.getActiveGamepads())
            if (each->checkStatus(inputID, trigger))
                return true;
        return false;
    }
    const gamepad::FlxGamepad* pad = deviceID == FlxInputDeviceID::FIRST_ACTIVE
                                         ? gamepads.getFirstActiveGamepad()
                                         : gamepads.getByID(deviceID);
    // With no gamepad found the answer is false, even for a RELEASED trigger.
    return pad && pad->checkStatus(inputID, trigger);
}

}  // namespace flixel::input::actions
