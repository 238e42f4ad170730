#pragma once
// The real platform: an SDL window with an OpenGL context, SDL events, game controllers and
// the audio device.

#include <backend/Backend.h>

namespace backend {

// Initialises SDL's video, events and controllers; the window is made by createWindow.
std::unique_ptr<Backend> createSdlBackend();

}  // namespace backend
