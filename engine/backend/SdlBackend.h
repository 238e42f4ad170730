#pragma once
// The real platform: an SDL window with an OpenGL context, SDL events, game controllers and
// the audio device.

#include <backend/Backend.h>

namespace backend {

// Gamepad events carry SDL's numbers: gamepadId is the controller's joystick instance id,
// gamepadButton an SDL_GameControllerButton and gamepadAxis an SDL_GameControllerAxis.
//
// Initialises SDL's video, events and controllers; the window is made by createWindow.
std::unique_ptr<Backend> createSdlBackend();

}  // namespace backend
