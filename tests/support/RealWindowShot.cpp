/*
 * Runs a game in a real window on its own X server and copies the screen once the game is ready.
 * The overload taking a frame count turns it into a readiness test and hands over to the other.
 * There the lifetimes nest: the X server starts first and stops last, the SDL backend is made
 * while DISPLAY points at it, and the application's block ends before the headless backend is put
 * back.
 */
#include "support/RealWindowShot.h"

#include "support/XvfbDisplay.h"

#include <backend/HeadlessBackend.h>
#include <backend/SdlBackend.h>
#include <lime/app/Application.h>
#include <openfl/Lib.h>

#include <memory>

namespace testing_support {

std::string shootOnRealWindow(int width, int height, const std::string& title,
                              flixel::FlxGame::StateFactory initialState, int frames, Screen& out) {
    int left = frames;
    // With frames = 3 the counter reads 2, 1, 0 after the frames, so the third one ends the run.
    return shootOnRealWindow(
        width, height, title, std::move(initialState), [&left] { return --left <= 0; }, frames,
        out);
}

std::string shootOnRealWindow(int width, int height, const std::string& title,
                              flixel::FlxGame::StateFactory initialState,
                              const std::function<bool()>& ready, int maxFrames, Screen& out) {
    XvfbDisplay display(width, height);
    if (!display.ok())
        return display.error();
    auto sdl = backend::createSdlBackend();
    if (!sdl)
        return "no SDL backend";
    backend::setCurrent(std::move(sdl));
    std::string problem;
    {
        auto app = std::make_unique<lime::app::Application>();
        backend::WindowAttributes attributes;
        attributes.width = width;
        attributes.height = height;
        attributes.x = 0;
        attributes.y = 0;
        attributes.title = title;
        if (app->createWindow(attributes)) {
            auto game = std::make_shared<flixel::FlxGame>(width, height, std::move(initialState),
                                                          60, 60, true, false);
            openfl::Lib::current->addChild(game);
            for (int frame = 0; frame < maxFrames; ++frame) {
                // A frame that did not run ends the loop without asking `ready`; the screen is
                // still grabbed.
                if (app->runFrames(1) != 1 || ready())
                    break;
            }
            if (!grabScreen(width, height, out))
                problem = "the X screen could not be read";
            openfl::Lib::current->removeChild(game);
        } else {
            problem = "no window on the virtual display";
        }
    }
    backend::setCurrent(backend::createHeadlessBackend());
    return problem;
}

}  // namespace testing_support
