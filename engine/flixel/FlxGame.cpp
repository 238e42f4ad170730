/*
 * Turns the application's frames into game updates and pictures, with the FlxG statics as the
 * state it shares with game code. create() runs once on reaching the stage and fills those globals
 * before it makes the first state. From then on enterFrame() measures the time that passed and
 * hands it to step() in slices, and draw() lets the state queue its objects on the cameras and
 * puts the cameras on the window. A requested state switch waits in requested_ until the next
 * step() begins, so a state is not replaced in the middle of its own update.
 */
#include <flixel/FlxGame.h>
#include <flixel/input/InputDevices.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <flixel/system/frontEnds/LogFrontEnd.h>
#include <flixel/system/frontEnds/PluginFrontEnd.h>
#include <flixel/system/frontEnds/SignalFrontEnd.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxSave.h>

#include <backend/Backend.h>
#include <flixel/FlxCamera.h>
#include <flixel/FlxState.h>
#include <flixel/tweens/FlxTween.h>
#include <flixel/util/FlxTimer.h>
#include <flixel/util/FlxTimerManager.h>
#include <lime/app/Application.h>
#include <lime/ui/Window.h>
#include <openfl/display/Stage.h>
#include <openfl/events/FullScreenEvent.h>
#include <openfl/net/FileReference.h>

#include <algorithm>
#include <cmath>

namespace flixel {

using openfl::events::Event;

namespace {
// Without a backend the time stands at 0, so deltas are 0 and the fixed time step runs no steps.
double clockNow() {
    return backend::hasCurrent() ? backend::current().now() : 0;
}
}  // namespace

FlxGame::FlxGame(int gameWidth, int gameHeight, StateFactory initialState, int updateFramerate,
                 int drawFramerate, bool, bool startFullscreen)
    : initialWidth_(gameWidth),
      initialHeight_(gameHeight),
      initialFactory_(std::move(initialState)),
      startFullscreen_(startFullscreen) {
    // At least 1, because enterFrame() divides by the update rate.
    FlxG::updateFramerate = std::max(1, updateFramerate);
    FlxG::drawFramerate = std::max(1, drawFramerate);
    // Set-up waits for the stage, since its size and window are needed there.
    addedListener_ = addEventListener(Event::ADDED_TO_STAGE, [this](Event&) { create(); });
    removedListener_ =
        addEventListener(Event::REMOVED_FROM_STAGE, [this](Event&) { stopListening(); });
}

// Cancels just the listeners on the stage. The input hook belongs to the application and is
// cancelled by the destructor.
void FlxGame::stopListening() {
    resizeListener_.cancel();
    activateListener_.cancel();
    deactivateListener_.cancel();
    fullscreenListener_.cancel();
}

FlxGame::~FlxGame() {
    stopListening();
    // Clears the globals only while they still belong to this game; when another game has taken
    // over FlxG::game, its state and cameras must survive. The state is destroyed first, while the
    // sounds, timers, plugins and cameras it may refer to still exist.
    if (FlxG::game == this) {
        if (state_)
            state_->destroy();
        state_.reset();
        FlxG::state = nullptr;
        FlxG::sound.shutdown();
        util::FlxTimer::globalManager->clear();
        tweens::FlxTween::globalManager->clear();
        FlxG::plugins.list.clear();
        FlxG::signals.removeAll();
        FlxG::cameras.list.clear();
        FlxG::cameras.defaults.clear();
        FlxG::camera.reset();
        FlxG::game = nullptr;
    }
    eventHook_.cancel();
}

// Rounds to the nearest millisecond: 1.2346 seconds after the start gives 1235.
int FlxGame::ticks() const {
    return int(std::llround((clockNow() - startTime_) * 1000.0));
}

void FlxGame::create() {
    // created_ stays set for the life of the game, so a second arrival on the stage does not set
    // everything up again.
    if (created_ || !stage)
        return;
    created_ = true;
    addedListener_.cancel();

    FlxG::game = this;
    FlxG::width = initialWidth_ > 0 ? initialWidth_ : stage->stageWidth;
    FlxG::height = initialHeight_ > 0 ? initialHeight_ : stage->stageHeight;
    FlxG::elapsed = 0;
    // A margin of 10 pixels on each side of the game area: a 640 by 480 game gets 660 by 500
    // starting at (-10, -10).
    FlxG::worldBounds.set(-10, -10, FlxG::width + 20, FlxG::height + 20);
    if (!FlxG::save.isBound())
        FlxG::save.bind("save");
    FlxG::sound.start();

    // Emptied first, so the two managers added below are not listed twice when an earlier game
    // left entries behind.
    FlxG::plugins.list.clear();
    FlxG::plugins.add(util::FlxTimer::globalManager);
    util::FlxTimer::globalManager->clear();
    // preStateSwitch is dispatched before the old state is destroyed, so no timer is left to call
    // into it afterwards.
    timerClearHook_ =
        FlxG::signals.preStateSwitch.add([] { util::FlxTimer::globalManager->clear(); });
    // Tweens tick after the timers and, like them, end with the state that made them.
    FlxG::plugins.add(tweens::FlxTween::globalManager);
    tweens::FlxTween::globalManager->clear();
    tweenClearHook_ =
        FlxG::signals.preStateSwitch.add([] { tweens::FlxTween::globalManager->clear(); });

    // Input: every event as it arrives; each update step ends the input snapshot it saw
    // (input::devices().update() at the end of step), so a press is "just pressed" in
    // exactly one step, also when a frame runs two steps or none.
    if (auto* app = lime::app::Application::current) {
        eventHook_ =
            app->addEventHook([](const backend::Event& e) { input::devices().onEvent(e); });
    }

    resizeListener_ = stage->addEventListener(Event::RESIZE, [this](Event&) {
        // Measured before the state and the signal hear of it, so their handlers see the scale
        // that fits the new size.
        measure();
        if (state_)
            state_->onResize(stage ? stage->stageWidth : 0, stage ? stage->stageHeight : 0);
        if (stage)
            FlxG::signals.gameResized.dispatch(stage->stageWidth, stage->stageHeight);
    });
    activateListener_ = stage->addEventListener(Event::ACTIVATE, [this](Event&) {
        focused_ = true;
        if (state_)
            state_->onFocus();
        FlxG::signals.focusGained.dispatch();
    });
    deactivateListener_ = stage->addEventListener(Event::DEACTIVATE, [this](Event&) {
        focused_ = false;
        if (state_)
            state_->onFocusLost();
        FlxG::signals.focusLost.dispatch();
    });
    fullscreenListener_ = stage->addEventListener(Event::FULLSCREEN, [](Event& e) {
        if (auto* fs = dynamic_cast<openfl::events::FullScreenEvent*>(&e)) {
            FlxG::fullscreen = fs->fullScreen;
        }
    });

    measure();
    FlxG::cameras.reset();

    FlxG::fullscreen = startFullscreen_ || (stage->window && stage->window->fullscreen());
    // Set to the opposite on purpose: syncRuntimeSettings() then sees a difference and passes the
    // starting value to the window, whichever it is.
    appliedFullscreen_ = !FlxG::fullscreen;
    syncRuntimeSettings();

    // Timing starts before the first state is made, so its loading time counts in the first delta,
    // which enterFrame() caps.
    startTime_ = lastTime_ = clockNow();
    accumulator_ = 0;

    if (initialFactory_) {
        requested_ = initialFactory_();
        // The factory is kept along with the state, so that a later reset can build the first
        // state again.
        requestedFactory_ = initialFactory_;
    } else {
        requested_ = std::make_shared<FlxState>();
    }
    // Switches at once instead of waiting for step(), so draw() has a state even if the first
    // frame holds no full step.
    switchState();
}

// Needs FlxG::width and FlxG::height to be set already; draw() later reads the scale, offset and
// game size from the same scale mode.
void FlxGame::measure() {
    if (!stage)
        return;
    FlxG::scaleMode->onMeasure(stage->stageWidth, stage->stageHeight, FlxG::width, FlxG::height);
}

// The rates and the full-screen flag are plain variables that game code may change at any time, so
// each frame compares them with what was last applied.
void FlxGame::syncRuntimeSettings() {
    FlxG::updateFramerate = std::max(1, FlxG::updateFramerate);
    FlxG::drawFramerate = std::max(1, FlxG::drawFramerate);
    if (stage)
        stage->frameRate = focused_ ? FlxG::drawFramerate : std::max(1, focusLostFramerate);
    // Warns once for each new pair of rates: 30 updates with 60 draws is logged one time, then
    // stays quiet until either number changes.
    if (FlxG::updateFramerate < FlxG::drawFramerate &&
        (lastWarnedUpdate_ != FlxG::updateFramerate || lastWarnedDraw_ != FlxG::drawFramerate)) {
        FlxG::log.warn(
            "FlxG.updateFramerate: the update rate is below the draw rate, which "
            "can make motion uneven");
    }
    lastWarnedUpdate_ = FlxG::updateFramerate;
    lastWarnedDraw_ = FlxG::drawFramerate;
    if (stage && stage->window && FlxG::fullscreen != appliedFullscreen_) {
        appliedFullscreen_ = FlxG::fullscreen;
        stage->window->setFullscreen(FlxG::fullscreen);
    }
}

// Only the latest request before the next step counts, as each replaces the one before. A null
// state cancels a waiting switch, because step() tests requested_.
void FlxGame::requestSwitch(std::shared_ptr<FlxState> next, StateFactory factory) {
    requested_ = std::move(next);
    requestedFactory_ = std::move(factory);
}

// Needs a non-null requested_, which both callers ensure. The order matters: hooks run while the
// old state is still whole, then it is destroyed, then the caches are cleared, and only then is
// the new state created, so that clearing does not hit what its creation loads.
void FlxGame::switchState() {
    FlxG::cameras.reset();
    input::devices().reset();
    FlxG::signals.preStateSwitch.dispatch();
    if (state_) {
        // Moved to a local, so state_ is already empty while the old state tears itself down.
        auto old = std::move(state_);
        state_.reset();
        old->destroy();
    }
    FlxG::bitmap.clearCache();
    FlxG::sound.destroy();

    // Emptied before the new state is created, so a switch requested during that creation is kept
    // for the next step.
    state_ = std::move(requested_);
    requested_.reset();
    currentFactory_ = std::move(requestedFactory_);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    requestedFactory_ = nullptr;
    // Set before ensureCreated(), so code that runs during creation finds the new state through
    // FlxG::state.
    FlxG::state = state_.get();
    FlxG::signals.preStateCreate.dispatch();
    state_->ensureCreated();
    FlxG::signals.postStateSwitch.dispatch();
}

void FlxGame::step(double elapsed) {
    if (requested_)
        switchState();
    if (!state_)
        return;
    // A file dialog that ended since the last step reports now, before the state updates.
    openfl::net::FileReference::deliverOutcomes();
    ++updates_;
    FlxG::elapsed = elapsed;
    FlxG::signals.preUpdate.dispatch();
    FlxG::plugins.update(elapsed);
    FlxG::sound.update(elapsed);
    // An inactive state skips only its own update; plugins, sound, cameras and input still
    // advance.
    if (state_->active && state_->exists)
        state_->tryUpdate(elapsed);
    FlxG::cameras.update(elapsed);
    FlxG::signals.postUpdate.dispatch();
    input::devices().update();
}

void FlxGame::enterFrame(int) {
    if (!created_)
        return;
    const double now = clockNow();
    // A clock that steps back counts as no time instead of taking time out of the accumulator.
    const double delta = std::max(0.0, now - lastTime_);
    lastTime_ = now;
    syncRuntimeSettings();

    if (FlxG::fixedTimestep) {
        // Read once per frame, so a rate changed inside a step applies from the next frame. At 60
        // updates a frame of 0.04 seconds runs two steps and leaves about 0.0067 for later. With
        // maxElapsed at 0.1 a long stall gives six steps at most. The cap is never below one step,
        // otherwise a rate of 5 (0.2 seconds a step) would never reach its first.
        const double stepSeconds = 1.0 / FlxG::updateFramerate;
        // A stall never turns into a long burst of catch-up steps.
        accumulator_ = std::min(accumulator_ + delta, std::max(stepSeconds, FlxG::maxElapsed));
        // The small tolerance keeps rounding errors from delaying a step that is due by one frame;
        // it can leave the accumulator just below zero, which is corrected after the loop.
        while (accumulator_ >= stepSeconds - 1e-9) {
            accumulator_ -= stepSeconds;
            // timeScale changes the length of a step, not the number of steps: 0.5 at 60 updates
            // still runs 60 a second, each of 1/120 second.
            step(FlxG::timeScale * stepSeconds);
        }
        if (accumulator_ < 0)
            accumulator_ = 0;
    } else {
        step(FlxG::timeScale * std::min(delta, FlxG::maxElapsed));
    }
}

void FlxGame::draw(render::Renderer& renderer, const openfl::display::DrawContext& context) {
    // A hidden state also skips the preDraw and postDraw signals and is not counted in draws_.
    if (!state_ || !state_->visible || !state_->exists)
        return;
    ++draws_;
    const auto& mode = *FlxG::scaleMode;
    // The lists are emptied before preDraw, so what its hooks queue on a camera is kept for this
    // frame.
    for (const auto& cam : FlxG::cameras.list) {
        cam->renderScaleX = mode.scale.x;
        cam->renderScaleY = mode.scale.y;
        cam->clearDrawList();
    }
    FlxG::signals.preDraw.dispatch();
    state_->draw();
    FlxG::plugins.draw();

    // Each camera onto the game area in list order; nothing spills into the bars. A camera
    // whose picture is the same drawn straight onto the window goes there without a canvas.
    renderer.setTarget(nullptr);
    render::ClipRect area;
    area.enabled = true;
    // With an offset of (160, 0), a game size of 960 by 720 and the context at 0, drawing is
    // limited to x from 160 to 1120.
    area.x = int(std::lround(context.x + mode.offset.x));
    area.y = int(std::lround(context.y + mode.offset.y));
    area.width = int(std::lround(mode.gameSize.x));
    area.height = int(std::lround(mode.gameSize.y));
    renderer.setClip(area);
    for (const auto& cam : FlxG::cameras.list) {
        if (!cam->exists || !cam->visible)
            continue;
        // The camera's place is in game pixels and the offset in window pixels, so only the former
        // is scaled: x 100 at scale 1.5 with offset 160 lands at 310.
        const double x0 =
            context.x + mode.offset.x + (cam->x + cam->shakeOffset().x) * mode.scale.x;
        const double y0 =
            context.y + mode.offset.y + (cam->y + cam->shakeOffset().y) * mode.scale.y;
        const double opacity = std::clamp(cam->alpha * context.alpha, 0.0, 1.0);
        // forceCanvas turns off both shortcuts, so each visible camera takes the canvas path
        // below.
        if (!FlxCamera::forceCanvas) {
            if (cam->showsNothing(opacity)) {
                cam->clearDrawList();
                continue;
            }
            if (!cam->needsCanvas(opacity)) {
                // The pixels the canvas would land on, sampled nearest: its top left at the
                // pixel whose centre the canvas's corner covers.
                cam->renderOnto(renderer, int(std::ceil(x0 - 0.5)), int(std::ceil(y0 - 0.5)), area);
                continue;
            }
        }
        cam->render(renderer);
        // Rendering the camera's canvas uses the renderer for another target, so the window and
        // the game-area clip are set again before the canvas is placed.
        renderer.setTarget(nullptr);
        renderer.setClip(area);
        // The canvas size is not multiplied by the scale: one canvas pixel covers one window
        // pixel, which is why no smoothing is needed.
        const double w = cam->canvas->width, h = cam->canvas->height;
        render::Quad q;
        q.texture = cam->canvas.get();
        q.corners[0] = {float(x0), float(y0), 0, 0};
        q.corners[1] = {float(x0 + w), float(y0), 1, 0};
        q.corners[2] = {float(x0 + w), float(y0 + h), 1, 1};
        q.corners[3] = {float(x0), float(y0 + h), 0, 1};
        q.color.alphaMultiplier = float(opacity);
        q.smooth = false;
        renderer.drawQuad(q);
    }
    // The game-area clip ends before postDraw, so its hooks are not held to it.
    renderer.setClip({});
    FlxG::signals.postDraw.dispatch();
}

}  // namespace flixel
