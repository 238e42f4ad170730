#pragma once
// The source of "uncaughtError" events (Lib::current->loaderInfo->uncaughtErrorEvents), and
// the guard every frame callback runs inside.
//
// dispatchGuarded(fn) runs fn; an exception escaping it is caught there and handed ONCE to the
// "uncaughtError" listeners, and the frame goes on. With no listener, the error is printed to
// stderr, the application is asked to quit with code 1, and LoopAborted is thrown so the
// frame stops (LoopAborted passes through every guard untouched).

#include <openfl/events/EventDispatcher.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace openfl::events {

// Ends the frame loop after an error nobody handled.
class LoopAborted : public std::runtime_error {
public:
    LoopAborted() : std::runtime_error("frame loop aborted by an uncaught error") {}
};

class UncaughtErrorEvents : public EventDispatcher {
public:
    // Hands an escaped error to the listeners (see above). Never throws, except LoopAborted.
    void handle(std::exception_ptr error);

    // The text form of an error: what() of a standard exception, a thrown string, "null" for a
    // thrown null pointer or a value of a type nothing knows.
    static std::string textOf(std::exception_ptr error);
};

// Handles the error through the root's uncaught-error source (see above).
void handleUncaughtError(std::exception_ptr error);

// Runs fn inside the guard. True when fn returned normally.
template <class F>
bool dispatchGuarded(F&& fn) {
    try {
        fn();
        return true;
    } catch (const LoopAborted&) {
        throw;
    } catch (...) {
        handleUncaughtError(std::current_exception());
        return false;
    }
}

}  // namespace openfl::events
