/*
 * Offers an escaped error to the registered listeners as an event, and ends the main loop when
 * there are none or when handling fails as well. A normal return from handle means a dispatch
 * finished, so the caller can carry on.
 */
#include <openfl/events/UncaughtErrorEvents.h>

#include <lime/app/Application.h>
#include <openfl/Lib.h>
#include <openfl/events/UncaughtErrorEvent.h>

#include <iostream>

namespace openfl::events {

namespace {

// True only while a dispatch runs, and shared by all instances; an error reported from inside a
// listener then aborts instead of recursing.
bool inHandler = false;

[[noreturn]] void abortLoop(const std::string& what) {
    std::cerr << what << std::endl;
    if (lime::app::Application::current)
        lime::app::Application::current->quit(1);
    // Thrown even without an application to quit, so no caller continues past this call.
    throw LoopAborted();
}

}  // namespace

std::string UncaughtErrorEvents::textOf(std::exception_ptr error) {
    if (!error)
        return "null";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (const std::string& s) {
        return s;
    } catch (const char* s) {
        return s ? s : "null";
    } catch (...) {
        return "null";
    }
}

void UncaughtErrorEvents::handle(std::exception_ptr error) {
    const std::string text = textOf(error);
    if (inHandler)
        abortLoop("Error while handling an uncaught error: " + text);
    if (!hasEventListener(UncaughtErrorEvent::UNCAUGHT_ERROR))
        abortLoop("Uncaught error: " + text);
    inHandler = true;
    UncaughtErrorEvent event(UncaughtErrorEvent::UNCAUGHT_ERROR, true, true, text, error);
    try {
        // A nested abort passes through unchanged, so it is not reported twice; each way out
        // resets the flag.
        dispatchEvent(event);
    } catch (const LoopAborted&) {
        inHandler = false;
        throw;
    } catch (...) {
        inHandler = false;
        abortLoop("Error in the uncaught-error handler: " + textOf(std::current_exception()));
    }
    inHandler = false;
}

void handleUncaughtError(std::exception_ptr error) {
    openfl::Lib::current->loaderInfo->uncaughtErrorEvents->handle(std::move(error));
}

}  // namespace openfl::events
