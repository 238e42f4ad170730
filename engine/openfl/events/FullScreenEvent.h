#pragma once
// Sent by the stage when the window enters or leaves full screen.

#include <openfl/events/Event.h>

namespace openfl::events {

class FullScreenEvent : public Event {
public:
    static constexpr const char* FULL_SCREEN = "fullScreen";

    FullScreenEvent(std::string type, bool bubbles = false, bool cancelable = false,
                    bool fullScreen = false, bool interactive = false)
        : Event(std::move(type), bubbles, cancelable),
          fullScreen(fullScreen),
          interactive(interactive) {}

    bool fullScreen = false;
    bool interactive = false;
};

}  // namespace openfl::events
