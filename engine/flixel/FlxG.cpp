#include <flixel/FlxG.h>

#include <backend/Backend.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxGame.h>
#include <flixel/FlxSprite.h>
#include <flixel/FlxState.h>
#include <flixel/addons/transition/FlxTransitionableState.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/tweens/FlxTweenManager.h>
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

void FlxG::resetAll() {
    // Sounds, timers and tweens first: their callbacks may still reach the rest.
    sound.reset();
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
    if (!game)
        state = nullptr;

    cameras.list.clear();
    cameras.defaults.clear();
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
    random = math::FlxRandom();
    save = util::FlxSave();
    util::FlxSave::resetFolders();
    if (!lime::app::Application::current)
        openfl::Lib::resetRoot();
}

}  // namespace flixel

BVP_ENGINE_RESET(FlxG, [] { flixel::FlxG::resetAll(); });
