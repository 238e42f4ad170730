#pragma once
// The process's input devices in one place, and the two calls the game loop makes:
//
//   devices().onEvent(event);    for every backend event, in order, as it arrives
//   devices().update();          after every update step of the game
//
// An event changes a device at once (a key goes "just pressed"); update() ends the step that
// has seen it, so each press is "just pressed" in exactly one update step: never twice when a
// frame runs two steps, and never lost when a frame runs none.
//
// Actions (FlxActionDigital) read these devices; FlxG exposes them as FlxG::keys, FlxG::mouse
// and FlxG::gamepads.

#include <flixel/input/gamepad/FlxGamepadManager.h>
#include <flixel/input/keyboard/FlxKeyboard.h>
#include <flixel/input/mouse/FlxMouse.h>

#include <cstdint>

namespace backend {
struct Event;
}

namespace flixel::input {

class InputDevices {
public:
    keyboard::FlxKeyboard keys;
    mouse::FlxMouse mouse;
    gamepad::FlxGamepadManager gamepads;

    void update();
    void onEvent(const backend::Event& event);
    /** Lets go of every key and button; gamepads stay connected, listeners stay. */
    void reset();
};

/** The one set of devices of the process. */
InputDevices& devices();

/**
 * A number that changes whenever any device's state may have changed (an event, a new frame).
 * Actions recompute their answer only when it moved, so check() costs one comparison on the
 * second and later calls in a frame.
 */
std::uint64_t inputGeneration();
void markInputChanged();

}  // namespace flixel::input
