#pragma once
// The application entry: configures the platform application and its window, preloads the
// asset libraries and, once they are loaded, puts Main on the stage; then runs the frame loop.

#include <Dynamic.h>
#include <backend/Backend.h>

#include <map>
#include <string>

namespace lime::app {
class Application;
}
namespace lime::ui {
class Window;
}
namespace openfl::display {
class Stage;
}

class ApplicationMain {
public:
    /** The application entry, called by the process entry once the statics exist. */
    static void main();

    /** Builds and runs the application; exits the process with the loop's result code. */
    [[noreturn]] static void create(const Dynamic& config = Dynamic());

    /** As create, but returns the loop's result code instead of exiting. With no display to
     *  show the game on, says so on stderr and returns 1 without starting. */
    static int run(const Dynamic& config = Dynamic());

    /**
     * Everything before the frame loop, on `app`: registers the libraries, sets the meta data,
     * opens the window, preloads and starts. Throws when the window cannot be made.
     */
    static lime::ui::Window& launch(lime::app::Application& app, const Dynamic& config = Dynamic());

    /** Runs when preloading is complete: creates the program's root object. */
    static void start(openfl::display::Stage* stage);

    /** The application's meta data. */
    static std::map<std::string, std::string> meta();

    /**
     * The window and rendering-context attributes; a field of `config` that names a window
     * attribute, or else a context attribute, replaces it.
     */
    static backend::WindowAttributes windowAttributes(const Dynamic& config = Dynamic());
};
