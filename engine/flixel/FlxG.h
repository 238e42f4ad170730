#pragma once
// The engine's global services, as game code reaches them: the game and its size, the current
// state and its switching, frame rates and the time step, cameras, the bitmap cache, random
// numbers, the log, the default save, sound settings, input devices, and the hook points.

#include <flixel/math/FlxRect.h>
#include <flixel/system/frontEnds/BitmapFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/system/scaleModes/RatioScaleMode.h>

#include <concepts>
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>

// Most services are held by reference, so including this header does not pull in every front
// end and input device: a file includes the header of the one it uses (CameraFrontEnd.h for
// FlxG::cameras, FlxKeyboard.h for FlxG::keys, ...). The bitmap cache and the sound settings
// stay full members for the code that still reaches them through this header alone.
namespace flixel::system::frontEnds {
class CameraFrontEnd;
class LogFrontEnd;
class PluginFrontEnd;
class SignalFrontEnd;
}  // namespace flixel::system::frontEnds
namespace flixel::input {
namespace gamepad {
class FlxGamepadManager;
}
namespace keyboard {
class FlxKeyboard;
}
namespace mouse {
class FlxMouse;
}
}  // namespace flixel::input
namespace flixel::math {
class FlxRandom;
}
namespace flixel::util {
class FlxSave;
}

namespace render {
class Renderer;
}

namespace flixel {

class FlxCamera;
class FlxGame;
class FlxState;

class FlxG {
public:
    // The game area in game pixels.
    static inline int width = 0;
    static inline int height = 0;

    // Seconds of the current update step: exactly 1 / updateFramerate with the fixed time
    // step, else the frame's time capped by maxElapsed; both times timeScale.
    static inline double elapsed = 0;
    static inline double maxElapsed = 0.1;
    static inline double timeScale = 1;
    static inline bool fixedTimestep = true;
    // Read by the animation controller.
    static inline double animationTimeScale = 1;
    // Steps and frames per second; changes take effect from the next frame.
    static inline int updateFramerate = 60;
    static inline int drawFramerate = 60;
    // The window's full-screen state: set it to change it; the game keeps it in step with
    // the window.
    static inline bool fullscreen = false;

    static inline FlxGame* game = nullptr;
    static inline FlxState* state = nullptr;

    static system::frontEnds::CameraFrontEnd& cameras;
    // The first camera after a reset: the default one.
    static inline std::shared_ptr<FlxCamera> camera;
    static inline system::frontEnds::BitmapFrontEnd bitmap;
    static system::frontEnds::LogFrontEnd& log;
    static inline system::frontEnds::SoundFrontEnd sound;
    static system::frontEnds::SignalFrontEnd& signals;
    static system::frontEnds::PluginFrontEnd& plugins;
    static math::FlxRandom& random;
    static flixel::util::FlxSave& save;
    static inline std::shared_ptr<system::scaleModes::BaseScaleMode> scaleMode =
        std::make_shared<system::scaleModes::RatioScaleMode>();
    static inline math::FlxRect worldBounds;

    static input::keyboard::FlxKeyboard& keys;
    static input::mouse::FlxMouse& mouse;
    static input::gamepad::FlxGamepadManager& gamepads;

    using StateFactory = std::function<std::shared_ptr<FlxState>()>;

    // Switches to `next` at the start of the next update step (destroying the current state
    // and its sub-state first). The current state may refuse (FlxState::switchTo). When `next`
    // is exactly of class T and T can be made without arguments, resetState() can rebuild it.
    template <class T>
    requires std::derived_from<T, FlxState>
    static void switchState(std::shared_ptr<T> next) {
        StateFactory factory;
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>) {
            if (next && typeid(*next) == typeid(T)) {
                factory = [] { return std::shared_ptr<FlxState>(std::make_shared<T>()); };
            }
        }
        requestSwitch(std::move(next), std::move(factory));
    }
    // Switches to a new instance of the current state's class (FlxState::makeFresh, else the
    // factory recorded at its switch); logs and does nothing when there is neither.
    static void resetState();

    // The renderer of the backend (nullptr when there is no backend yet).
    static render::Renderer* renderer();

    // Puts every engine global back as a fresh process has it: the front ends, the time step,
    // the game size and scale mode, the asset, bitmap and glyph caches, input devices, the timer
    // and tween managers and the class defaults. A game still alive keeps its pointers (its
    // destructor clears them). Registered as the first process reset.
    static void resetAll();

private:
    static void requestSwitch(std::shared_ptr<FlxState> next, StateFactory factory);
};

}  // namespace flixel
