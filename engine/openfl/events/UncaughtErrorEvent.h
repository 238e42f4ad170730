#pragma once
// An error that escaped a frame. `error` is its text form ("null" when it carried no value);
// `exception` is the error itself, so a handler can rethrow it to look at its type.

#include <openfl/events/Event.h>

#include <exception>
#include <string>

namespace openfl::events {

class UncaughtErrorEvent : public Event {
public:
    static constexpr const char* UNCAUGHT_ERROR = "uncaughtError";

    UncaughtErrorEvent(std::string type, bool bubbles, bool cancelable, std::string error,
                       std::exception_ptr exception)
        : Event(std::move(type), bubbles, cancelable),
          error(std::move(error)),
          exception(std::move(exception)) {}

    std::string error;
    std::exception_ptr exception;
};

}  // namespace openfl::events
