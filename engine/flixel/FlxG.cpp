/*
 * Gives the engine's global services their objects, passes state switches on to the game and puts
 * the framework back to its starting values. A reset of the state goes through requestSwitch like
 * any other switch, so the running state may refuse it. resetAll is also registered as a process
 * reset at the end, so a new framework-wide setting that must not outlive a reset belongs in it.
 */
#include <flixel/FlxG.h>

#include <backend/Backend.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/input/InputDevices.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/PluginFrontEnd.h>
#include <flixel/system/frontEnds/SignalFrontEnd.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/FlxTweenManager.h>
#include <flixel/util/FlxSave.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>
#include <lime/app/Application.h>
#include <lime/utils/Assets.h>
#include <openfl/Lib.h>
#include <openfl/text/Font.h>
#include <openfl/text/GlyphCache.h>
#include <openfl/utils/Assets.h>
#include <process/ProcessReset.h>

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
// These are bound by a function call during start-up, so static objects in other files may be
// constructed before them and should not use them.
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
    // The running state is asked first and can refuse by returning false; with no state yet there
    // is nobody to ask.
    if (state && !state->switchTo(next.get()))
        return;
    game->requestSwitch(std::move(next), std::move(factory));
}

void FlxG::resetState() {
    if (!game || !state)
        return;
    // A state that can make itself anew comes first; the factory is passed along so that a later
    // reset can still use it.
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
    // Null while no backend is current, so callers must test it.
    return backend::hasCurrent() ? &backend::current().renderer() : nullptr;
}

void FlxG::resetAll() {
    // Sounds, timers and tweens first: their callbacks may still reach the rest.
    sound.reset();
    // A missing manager is made here, so that both the timer and the tween manager exist
    // afterwards.
    if (!util::FlxTimer::globalManager)
        util::FlxTimer::globalManager = std::make_shared<util::FlxTimerManager>();
    util::FlxTimer::globalManager->clear();
    if (!tweens::FlxTween::globalManager)
        tweens::FlxTween::globalManager = std::make_shared<tweens::FlxTweenManager>();
    tweens::FlxTween::globalManager->clear();
    plugins.list.clear();
    signals.removeAll();

    width = height = 0;
    elapsed = 0;
    maxElapsed = 0.1;
    timeScale = 1;
    fixedTimestep = true;
    animationTimeScale = 1;
    updateFramerate = drawFramerate = 60;
    fullscreen = false;
    scaleMode = std::make_shared<system::scaleModes::RatioScaleMode>();
    worldBounds = math::FlxRect();
    // While there is a game its state stays in place; the pointer is dropped only without one.
    if (!game)
        state = nullptr;

    cameras.list.clear();
    cameras.defaults.clear();
    // A fresh front end supplies the default colour, which so stays defined in one place.
    cameras.bgColor = system::frontEnds::CameraFrontEnd().bgColor;
    camera.reset();
    FlxCamera::defaultZoom = 1;
    FlxSprite::defaultAntialiasing = false;
    addons::transition::FlxTransitionableState::skipNextTransIn = false;
    addons::transition::FlxTransitionableState::skipNextTransOut = false;

    bitmap.reset();
    lime::utils::Assets::reset();
    openfl::utils::Assets::cache.clear();
    openfl::utils::Assets::cache.enabled = true;
    openfl::text::GlyphCache::clear();
    openfl::text::Font::resetRegistry();

    input::devices().reset();
    input::devices().gamepads.clear();

    log.enabled = true;
    // Assigned through the reference, so the object stays where it is and whoever holds a
    // reference to it sees it reset; the same goes for save.
    random = math::FlxRandom();
    save = util::FlxSave();
    util::FlxSave::resetFolders();
    if (!lime::app::Application::current)
        openfl::Lib::resetRoot();
}

}  // namespace flixel

namespace {
// Its initialiser registers the reset at start-up; nothing here reads the value, hence the
// attribute.
[[maybe_unused]] const bool processResetOfFlxG = process::registerReset(
    "FlxG", [] { flixel::FlxG::resetAll(); }, process::Stage::Framework);
}
