#pragma once
// One connected gamepad: its engine id and the state of its buttons this frame, including the
// digital stick directions and the triggers read as buttons.
//
// Backend button and axis numbers are the platform's game-controller numbers (SDL's
// SDL_GameControllerButton and SDL_GameControllerAxis); this class maps them onto the engine's
// button ids. Axis values come in -1..1, with positive Y pointing down.

#include <flixel/input/FlxInputState.h>
#include <flixel/input/gamepad/FlxGamepadInputID.h>

#include <array>

namespace flixel::input::gamepad {

class FlxGamepad {
public:
    /** How far a stick or trigger must move before its digital reading is down. */
    static constexpr float DIGITAL_THRESHOLD = 0.5f;

    enum Axis { LEFT_X = 0, LEFT_Y, RIGHT_X, RIGHT_Y, LEFT_TRIGGER_AXIS, RIGHT_TRIGGER_AXIS, AXES };

    FlxGamepad(int id, int backendId) : id(id), backendId(backendId) {}

    /** The engine id: the slot the gamepad took when it was connected. */
    const int id;
    /** The backend's id of the device (it changes when a device is plugged in again). */
    const int backendId;
    bool connected = true;

    bool pressed(int buttonID) const { return checkStatus(buttonID, FlxInputState::PRESSED); }
    bool justPressed(int buttonID) const {
        return checkStatus(buttonID, FlxInputState::JUST_PRESSED);
    }
    bool justReleased(int buttonID) const {
        return checkStatus(buttonID, FlxInputState::JUST_RELEASED);
    }
    /** ANY asks about every button; NONE and unknown ids are false. */
    bool checkStatus(int buttonID, FlxInputState state) const;
    /** The last value of a backend axis, -1..1 (0 for an unknown axis). */
    float getAxis(int axis) const;

    /** A button or axis event of this gamepad; returns true when the gamepad was used. */
    bool onButton(int backendButton, bool down);
    bool onAxis(int backendAxis, float value);
    void update();
    void reset();

private:
    void setDigital(int buttonID, bool down);

    std::array<FlxInputRecord, FlxGamepadInputID::LIMIT> buttons_{};
    std::array<float, AXES> axes_{};
};

}  // namespace flixel::input::gamepad
