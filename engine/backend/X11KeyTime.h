#pragma once
// The X server's own time of a key press or release. SDL stamps its key events when the game
// takes them, which is late by whatever the game was doing; the window system's event
// (SDL_SYSWMEVENT, which SDL sends just before the key event it makes of it) carries the
// server's time of the key itself.

#include <SDL.h>

#include <cstdint>
#include <optional>

namespace backend {

struct ServerKey {
    bool down = false;
    uint32_t serverMs = 0;  // the server's clock, whole milliseconds
};

// Asks SDL for the window system's events where the video driver is X11; false elsewhere
// (no server times: keys carry their arrival).
bool enableServerKeyTimes();
// The key press or release an SDL_SYSWMEVENT carries; nothing for any other event.
std::optional<ServerKey> serverKeyOf(const SDL_Event& event);

}  // namespace backend
