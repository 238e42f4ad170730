#pragma once
// Engine gamepad button ids. Key bindings and actions name buttons by these numbers.
// The stick directions are digital readings of the analog sticks: a direction is down while
// the stick is pushed past FlxGamepad::DIGITAL_THRESHOLD that way.

#include <string_view>

namespace flixel::input::gamepad {

struct FlxGamepadInputID {
    static constexpr int ANY = -2;
    static constexpr int NONE = -1;

    static constexpr int A = 0;
    static constexpr int B = 1;
    static constexpr int X = 2;
    static constexpr int Y = 3;
    static constexpr int LEFT_SHOULDER = 4;
    static constexpr int RIGHT_SHOULDER = 5;
    static constexpr int BACK = 6;
    static constexpr int START = 7;
    static constexpr int LEFT_STICK_CLICK = 8;
    static constexpr int RIGHT_STICK_CLICK = 9;
    static constexpr int GUIDE = 10;
    static constexpr int DPAD_UP = 11;
    static constexpr int DPAD_DOWN = 12;
    static constexpr int DPAD_LEFT = 13;
    static constexpr int DPAD_RIGHT = 14;
    /** The triggers read as buttons past the threshold. */
    static constexpr int LEFT_TRIGGER = 15;
    static constexpr int RIGHT_TRIGGER = 16;

    static constexpr int LEFT_STICK_DIGITAL_UP = 34;
    static constexpr int LEFT_STICK_DIGITAL_RIGHT = 35;
    static constexpr int LEFT_STICK_DIGITAL_DOWN = 36;
    static constexpr int LEFT_STICK_DIGITAL_LEFT = 37;
    static constexpr int RIGHT_STICK_DIGITAL_UP = 38;
    static constexpr int RIGHT_STICK_DIGITAL_RIGHT = 39;
    static constexpr int RIGHT_STICK_DIGITAL_DOWN = 40;
    static constexpr int RIGHT_STICK_DIGITAL_LEFT = 41;

    /** One above the largest button id. */
    static constexpr int LIMIT = 42;
};

}  // namespace flixel::input::gamepad
