#pragma once
// One input of a digital action: a key or a gamepad button, and the state (trigger) in which it
// makes the action answer.

#include <flixel/input/FlxInputState.h>
#include <flixel/input/actions/FlxInputDevice.h>

namespace flixel::input::actions {

class FlxActionInputDigital {
public:
    virtual ~FlxActionInputDigital() = default;

    const FlxInputDevice device;
    /** Key code or gamepad button id. */
    const int inputID;
    const FlxInputState trigger;
    /** Gamepad id (or a FlxInputDeviceID value); NONE for the keyboard. */
    const int deviceID;

    /** Whether the input is in its trigger state this frame; a destroyed input never is. */
    bool check() const { return !destroyed_ && inTriggerState(); }
    void destroy() { destroyed_ = true; }
    bool destroyed() const { return destroyed_; }

protected:
    FlxActionInputDigital(FlxInputDevice device, int inputID, FlxInputState trigger, int deviceID)
        : device(device), inputID(inputID), trigger(trigger), deviceID(deviceID) {}
    virtual bool inTriggerState() const = 0;

private:
    bool destroyed_ = false;
};

/** A key of the keyboard (an engine key code, ANY allowed). */
class FlxActionInputDigitalKeyboard : public FlxActionInputDigital {
public:
    FlxActionInputDigitalKeyboard(int key, FlxInputState trigger)
        : FlxActionInputDigital(FlxInputDevice::KEYBOARD, key, trigger, FlxInputDeviceID::NONE) {}

protected:
    bool inTriggerState() const override;
};

/** A button of one gamepad (by engine id), of the first active one, or of any. */
class FlxActionInputDigitalGamepad : public FlxActionInputDigital {
public:
    FlxActionInputDigitalGamepad(int buttonID, FlxInputState trigger,
                                 int gamepadID = FlxInputDeviceID::FIRST_ACTIVE)
        : FlxActionInputDigital(FlxInputDevice::GAMEPAD, buttonID, trigger, gamepadID) {}

protected:
    bool inTriggerState() const override;
};

}  // namespace flixel::input::actions
