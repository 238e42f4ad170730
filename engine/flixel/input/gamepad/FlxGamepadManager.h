#pragma once
// The connected gamepads. A gamepad takes the lowest free engine id (slot) when it connects
// and frees it when it goes; ids of the others do not move, so after a disconnect the active
// list can start at id 1. Code that binds "the first gamepad" takes the first active one and
// its real id, never slot 0 blindly.

#include <flixel/input/gamepad/FlxGamepad.h>

#include <memory>
#include <vector>

namespace backend {
struct Event;
}

namespace flixel::input::gamepad {

class FlxGamepadManager {
public:
    /** The gamepad that was used last (a button, or a stick past the threshold), or null. */
    FlxGamepad* lastActive = nullptr;

    int numActiveGamepads() const;
    /** Connected gamepads in id order. */
    std::vector<FlxGamepad*> getActiveGamepads() const;
    std::vector<int> getActiveGamepadIDs() const;
    /** The gamepad with that engine id, or null. */
    FlxGamepad* getByID(int id) const;
    FlxGamepad* getFirstActiveGamepad() const;
    /** -1 when none is connected. */
    int getFirstActiveGamepadID() const;
    FlxGamepad* firstActive() const { return getFirstActiveGamepad(); }

    /** Whether any connected gamepad has that button in that state this frame. */
    bool anyPressed(int buttonID) const { return any(buttonID, FlxInputState::PRESSED); }
    bool anyJustPressed(int buttonID) const { return any(buttonID, FlxInputState::JUST_PRESSED); }
    bool anyJustReleased(int buttonID) const { return any(buttonID, FlxInputState::JUST_RELEASED); }
    bool anyButton() const { return anyPressed(FlxGamepadInputID::ANY); }

    /** Takes GamepadAdded/Removed, button and axis events, and WindowFocusLost. */
    void onEvent(const backend::Event& event);
    void update();
    /** Lets go of every button; the gamepads stay connected. */
    void reset();
    /** Forgets every gamepad (as if all were unplugged). */
    void clear();

private:
    bool any(int buttonID, FlxInputState state) const;
    FlxGamepad* byBackendId(int backendId) const;

    std::vector<std::unique_ptr<FlxGamepad>> slots_;  // index = engine id; null = free
};

}  // namespace flixel::input::gamepad
