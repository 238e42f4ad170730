/*
 * Builds an application, a window and a game on a headless backend, then drives them by injecting
 * input events and stepping frames. The input helpers that run frames are built from the plain
 * ones, so their frame counts add up.
 */
#include "support/HeadlessGame.h"

#include <openfl/Lib.h>

HeadlessGame::HeadlessGame(flixel::FlxGame::StateFactory initial, int gameWidth, int gameHeight,
                           backend::HeadlessDrawing drawing, int windowWidth, int windowHeight) {
    auto owned = std::make_unique<backend::HeadlessBackend>(drawing);
    // The plain pointer is taken before ownership moves to setCurrent; events are injected through
    // it later.
    backend = owned.get();
    backend::setCurrent(std::move(owned));
    app = std::make_unique<lime::app::Application>();
    backend::WindowAttributes attributes;
    attributes.width = windowWidth;
    attributes.height = windowHeight;
    attributes.title = "test";
    app->createWindow(attributes);
    game = std::make_shared<flixel::FlxGame>(gameWidth, gameHeight, std::move(initial), 60, 60,
                                             true, false);
    openfl::Lib::current->addChild(game);
}

HeadlessGame::~HeadlessGame() {
    // The display list shares ownership of the game, so it must let go first for the reset below
    // to drop this object's share while the application still exists.
    openfl::Lib::current->removeChild(game);
    game.reset();
    app.reset();
}

::testing::AssertionResult HeadlessGame::runUntil(const std::function<bool()>& done, int limit) {
    for (int ran = 0;; ++ran) {
        // Checking before stepping means a limit of 0 tests the condition once and runs nothing; a
        // limit of 120 allows 120 frames and 121 checks.
        if (done())
            return ::testing::AssertionSuccess() << "held after " << ran << " frames";
        if (ran >= limit)
            return ::testing::AssertionFailure() << "still false after " << limit << " frames";
        if (frames(1) != 1)
            return ::testing::AssertionFailure()
                   << "the game stopped after " << ran << " frames, before it held";
    }
}

void HeadlessGame::press(int keyCode) {
    backend::Event down;
    down.type = backend::EventType::KeyDown;
    down.keyCode = keyCode;
    backend->inject(down);
}

void HeadlessGame::release(int keyCode) {
    backend::Event up;
    up.type = backend::EventType::KeyUp;
    up.keyCode = keyCode;
    backend->inject(up);
}

void HeadlessGame::tap(int keyCode) {
    press(keyCode);
    frames(1);
    release(keyCode);
    frames(1);
}

// Takes three frames: key down, key up with the other still held, then the held one up.
void HeadlessGame::tapWith(int held, int keyCode) {
    press(held);
    tap(keyCode);
    release(held);
    frames(1);
}

namespace {

void mouseEvent(backend::HeadlessBackend& backend, backend::EventType type, double x, double y) {
    backend::Event event;
    event.type = type;
    event.x = x;
    event.y = y;
    backend.inject(event);
}

}  // namespace

void HeadlessGame::moveMouse(double x, double y) {
    mouseEvent(*backend, backend::EventType::MouseMove, x, y);
    frames(1);
}

// Three frames in all, the first run by moveMouse, so the pointer is already in place when the
// button goes down.
void HeadlessGame::click(double x, double y) {
    moveMouse(x, y);
    mouseEvent(*backend, backend::EventType::MouseDown, x, y);
    frames(1);
    mouseEvent(*backend, backend::EventType::MouseUp, x, y);
    frames(1);
}

void HeadlessGame::type(const std::string& text) {
    backend->injectText(text);
    frames(1);
}
