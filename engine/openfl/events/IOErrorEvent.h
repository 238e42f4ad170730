#pragma once
// A failed input or output (a file dialog that could not run, a file that could not be
// written), with a line saying why.

#include <openfl/events/Event.h>

namespace openfl::events {

class IOErrorEvent : public Event {
public:
    static constexpr const char* IO_ERROR = "ioError";

    explicit IOErrorEvent(std::string type, std::string text = "")
        : Event(std::move(type)), text(std::move(text)) {}

    std::string text;
};

}  // namespace openfl::events
