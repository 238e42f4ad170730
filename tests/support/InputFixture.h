#pragma once
// Drives the process's input devices the way the game loop does: frame() ends an update step,
// press()/release() deliver key events, and gamepads are plugged in by backend id. Every test
// starts with no key down, no gamepad and the built-in bindings.

#include <backend/Backend.h>
#include <flixel/input/InputDevices.h>
#include "support/GameTest.h"
#include "support/KeyboardPlayer.h"

#include <SDL_gamecontroller.h>
#include <gtest/gtest.h>

#include "ClientPrefs.h"
#include "KeyboardScheme.h"
#include "PlayerSettings.h"

namespace inputtest {

inline flixel::input::InputDevices& devices() {
    return flixel::input::devices();
}

inline void send(backend::Event event) {
    devices().onEvent(event);
}

inline void frame() {
    devices().update();
}

inline void press(int code) {
    backend::Event event;
    event.type = backend::EventType::KeyDown;
    event.keyCode = code;
    send(event);
}

inline void pressRepeat(int code) {
    backend::Event event;
    event.type = backend::EventType::KeyDown;
    event.keyCode = code;
    event.repeat = true;
    send(event);
}

inline void release(int code) {
    backend::Event event;
    event.type = backend::EventType::KeyUp;
    event.keyCode = code;
    send(event);
}

inline void plugGamepad(int backendId) {
    backend::Event event;
    event.type = backend::EventType::GamepadAdded;
    event.gamepadId = backendId;
    send(event);
}

inline void unplugGamepad(int backendId) {
    backend::Event event;
    event.type = backend::EventType::GamepadRemoved;
    event.gamepadId = backendId;
    send(event);
}

inline void padButton(int backendId, SDL_GameControllerButton button, bool down) {
    backend::Event event;
    event.type = down ? backend::EventType::GamepadButtonDown : backend::EventType::GamepadButtonUp;
    event.gamepadId = backendId;
    event.gamepadButton = button;
    send(event);
}

inline void padAxis(int backendId, SDL_GameControllerAxis axis, float value) {
    backend::Event event;
    event.type = backend::EventType::GamepadAxis;
    event.gamepadId = backendId;
    event.gamepadAxis = axis;
    event.axisValue = value;
    send(event);
}

// A first player on the built-in keys in the solo scheme (accept is ENTER), no key down.
inline void soloPlayerOne() {
    devices().reset();
    frame();
    testing_support::soloKeyboardPlayer();
}

// No player and no key down, as before soloPlayerOne.
inline void noPlayers() {
    devices().reset();
    frame();
    PlayerSettings::resetForTesting();
}

class InputTest : public testing_support::GameTest {
protected:
    void SetUp() override { clean(); }
    void TearDown() override { clean(); }

    // A fresh process, and the built-in keys (the settings are not part of its reset yet).
    static void clean() {
        testing_support::resetAll();
        ClientPrefs::keyBinds = ClientPrefs::builtInKeys();
    }
};

}  // namespace inputtest
