/*
 * Carries the process from entry to exit code. main calls create, which ends the process with the
 * result of run; run builds the application, lets launch open the window and preload the
 * libraries, then stays in the frame loop until it ends. start is reached through the preloader's
 * completion handler, not by a direct call, so Main comes up once loading is done.
 * windowAttributes lays the fields of config over its own defaults.
 */
#include "ApplicationMain.h"

#include "DiscordClient.h"
#include "FatalSignalHandler.h"
#include "Main.h"
#include "ManifestResources.h"

#include <haxe/Exception.h>
#include <lime/app/Application.h>
#include <lime/ui/Window.h>
#include <openfl/display/Stage.h>
#include <openfl/events/Event.h>
#include <openfl/events/UncaughtErrorEvents.h>

#include <cstdio>
#include <cstdlib>

void ApplicationMain::main() {
    // The platform would also register create under the program's name ("BriskoVsPelmo") for
    // embedding hosts; a desktop program has no such host, so it just runs.
    create();
}

void ApplicationMain::create(const Dynamic& config) {
    // The application object is local to run, so it is already destroyed here; std::exit would not
    // unwind the stack to destroy it.
    int code = run(config);
    std::fflush(stdout);
    std::fflush(stderr);
    std::exit(code);
}

int ApplicationMain::run(const Dynamic& config) {
    // Goes first, so it is in place before the display check and the window creation.
    FatalSignalHandler::install();
    // Nowhere to show the game: say so and stop, rather than run unseen for ever.
    if (const std::string why = backend::current().noDisplay(); !why.empty()) {
        // The message is passed as an argument, not as the format, so a percent sign in it prints
        // as it stands.
        std::fprintf(stderr, "%s\n", why.c_str());
        return 1;
    }
    lime::app::Application app;
    launch(app, config);
    const int code = app.exec();
    // The loop has ended (the window was closed or the game quit): stop the presence thread
    // while everything it uses is still alive.
    DiscordClient::shutdown();
    return code;
}

lime::ui::Window& ApplicationMain::launch(lime::app::Application& app, const Dynamic& config) {
    ManifestResources::init(config);
    app.meta = meta();

    // The attributes are complete before the window exists; a null result is turned into an
    // exception, so the code below can use the pointer freely.
    lime::ui::Window* window = app.createWindow(windowAttributes(config));
    if (!window)
        throw haxe::Exception("The game window could not be created.");

    // Libraries registered by ManifestResources are ready already; the rest are loaded by name.
    for (const std::string& name : ManifestResources::preloadLibraryNames)
        app.preloader.addLibraryName(name);
    // A plain pointer that owns nothing: the window keeps the stage, so the handler below may use
    // it only as long as the window holds it.
    openfl::display::Stage* stage = window->stage.get();
    // Registered before load() is called, because completion can arrive inside that call; the
    // catch below covers a start that fails there.
    const auto started = app.preloader.onComplete([stage] { start(stage); });
    try {
        app.preloader.load();
    } catch (const openfl::events::LoopAborted&) {
        // start failed with nobody to hand the error to; the application has quit with code 1.
    }
    return *window;
}

void ApplicationMain::start(openfl::display::Stage* stage) {
    openfl::events::dispatchGuarded([stage] {
        Main::main();
        // Sent after Main::main, so that listeners added there hear it.
        openfl::events::Event resize(openfl::events::Event::RESIZE);
        stage->dispatchEvent(resize);
        // The window is tested for null first; one that is already fullscreen has the stage told
        // so here.
        if (stage->window && stage->window->fullscreen())
            stage->dispatchFullScreen(true, true);
    });
}

std::map<std::string, std::string> ApplicationMain::meta() {
    std::map<std::string, std::string> values = {
        {"build", "182"},          {"company", "Pelmo"},
        {"file", "BriskoVsPelmo"}, {"name", "Brisko' Vs Pelmo"},
        {"version", "0"},
    };
    // Built from two entries above, so it follows a change to either. operator[] adds an empty
    // value for a missing key, so both must stay in the map.
    values["packageName"] = "com." + values["company"] + "." + values["file"];
    return values;
}

backend::WindowAttributes ApplicationMain::windowAttributes(const Dynamic& config) {
    backend::WindowAttributes a;
    a.width = 1280;
    a.height = 720;
    a.title = meta()["name"];
    a.resizable = true;
    a.fullscreen = a.maximized = a.minimized = a.hidden = false;
    // Not among the keys read below, so config cannot change it.
    a.showWithFirstFrame = true;
    a.borderless = a.alwaysOnTop = a.allowHighDPI = false;
    a.colorDepth = 32;
    a.depth = true;
    a.stencil = true;
    a.hardware = true;
    a.antialiasing = 0;
    a.vsync = false;
    a.background = 0;

    // The default config is no object and ends here with the defaults.
    if (!config.isObject())
        return a;
    // Keys that match no branch are ignored. Conversions get the attribute's present value as
    // their fallback; x and y have no default set here, so they are assigned only from a number.
    for (const auto& [key, value] : config.entries()) {
        if (key == "width")
            a.width = value.asInt(a.width);
        else if (key == "height")
            a.height = value.asInt(a.height);
        else if (key == "title")
            a.title = value.asString(a.title);
        else if (key == "resizable")
            a.resizable = value.asBool(a.resizable);
        else if (key == "fullscreen")
            a.fullscreen = value.asBool(a.fullscreen);
        else if (key == "maximized")
            a.maximized = value.asBool(a.maximized);
        else if (key == "minimized")
            a.minimized = value.asBool(a.minimized);
        else if (key == "hidden")
            a.hidden = value.asBool(a.hidden);
        else if (key == "borderless")
            a.borderless = value.asBool(a.borderless);
        else if (key == "alwaysOnTop")
            a.alwaysOnTop = value.asBool(a.alwaysOnTop);
        else if (key == "allowHighDPI")
            a.allowHighDPI = value.asBool(a.allowHighDPI);
        else if (key == "x" && value.isNumber())
            a.x = value.asInt();
        else if (key == "y" && value.isNumber())
            a.y = value.asInt();
        else if (key == "colorDepth")
            a.colorDepth = value.asInt(a.colorDepth);
        else if (key == "depth")
            a.depth = value.asBool(a.depth);
        else if (key == "stencil")
            a.stencil = value.asBool(a.stencil);
        else if (key == "hardware")
            a.hardware = value.asBool(a.hardware);
        else if (key == "antialiasing")
            a.antialiasing = value.asInt(a.antialiasing);
        else if (key == "vsync")
            a.vsync = value.asBool(a.vsync);
        else if (key == "background")
            a.background = static_cast<uint32_t>(value.asInt64(a.background));
    }
    return a;
}
