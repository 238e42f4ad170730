#include <flixel/FlxG.h>

#include <backend/Backend.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxState.h>
#include <flixel/input/InputDevices.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/PluginFrontEnd.h>
#include <flixel/system/frontEnds/SignalFrontEnd.h>
#include <flixel/util/FlxSave.h>

namespace flixel {

namespace {
// The services themselves. FlxG's references to them are bound before any code runs (binding a
// reference to an object of static storage needs no code), so only the objects' own
// construction follows the usual order of this file.
system::frontEnds::CameraFrontEnd cameraFrontEnd;
system::frontEnds::LogFrontEnd logFrontEnd;
system::frontEnds::SignalFrontEnd signalFrontEnd;
system::frontEnds::PluginFrontEnd pluginFrontEnd;
math::FlxRandom randomNumbers;
util::FlxSave defaultSave;
}  // namespace

system::frontEnds::CameraFrontEnd& FlxG::cameras = cameraFrontEnd;
system::frontEnds::LogFrontEnd& FlxG::log = logFrontEnd;
system::frontEnds::SignalFrontEnd& FlxG::signals = signalFrontEnd;
system::frontEnds::PluginFrontEnd& FlxG::plugins = pluginFrontEnd;
math::FlxRandom& FlxG::random = randomNumbers;
util::FlxSave& FlxG::save = defaultSave;
input::keyboard::FlxKeyboard& FlxG::keys = input::devices().keys;
input::mouse::FlxMouse& FlxG::mouse = input::devices().mouse;
input::gamepad::FlxGamepadManager& FlxG::gamepads = input::devices().gamepads;

void FlxG::requestSwitch(std::shared_ptr<FlxState> next, StateFactory factory) {
    if (!next)
        return;
    if (!game) {
        log.warn("switchState: there is no game yet");
        return;
    }
    if (state && !state->switchTo(next.get()))
        return;
    game->requestSwitch(std::move(next), std::move(factory));
}

void FlxG::resetState() {
    if (!game || !state)
        return;
    if (auto fresh = state->makeFresh()) {
        requestSwitch(std::move(fresh), game->currentFactory());
        return;
    }
    if (auto factory = game->currentFactory()) {
        requestSwitch(factory(), factory);
        return;
    }
    log.error("resetState: the current state cannot be made again (no makeFresh, no factory)");
}

render::Renderer* FlxG::renderer() {
    return backend::hasCurrent() ? &backend::current().renderer() : nullptr;
}

}  // namespace flixel
