#pragma once
// Runs a game on a real SDL window on a private Xvfb display for a few frames and reads the
// screen back: the screenshot tests' shared road. The headless backend is current again after.

#include "support/ScreenGrab.h"

#include <flixel/FlxGame.h>

#include <functional>
#include <string>

namespace testing_support {

// Empty on success; otherwise why there is no picture (the test skips with it).
std::string shootOnRealWindow(int width, int height, const std::string& title,
                              flixel::FlxGame::StateFactory initialState, int frames, Screen& out);
// The same, shooting after the first frame at whose end `ready` holds (or after maxFrames).
std::string shootOnRealWindow(int width, int height, const std::string& title,
                              flixel::FlxGame::StateFactory initialState,
                              const std::function<bool()>& ready, int maxFrames, Screen& out);

}  // namespace testing_support
