#pragma once
// The game object: a display object that runs the states.
//
// Each frame of the application: take run-time changes (frame rates, full screen), then run
// update steps — with the fixed time step (FlxG::fixedTimestep) as many steps of exactly
// 1 / updateFramerate as the time since the last frame holds, else one step of that time
// capped by FlxG::maxElapsed — and then draw. A step: a requested state switch, the plugins
// (timers), the state (and its sub-states), the cameras. Drawing: every camera's objects, then
// the cameras in order onto the game area of the window, which the scale mode fits into the
// window keeping the aspect ratio (the bars stay black). A camera goes straight onto the window
// unless only its own target gives its picture (FlxCamera::needsCanvas); one that shows
// nothing is skipped.

#include <flixel/FlxG.h>
#include <flixel/util/FlxSubscription.h>
#include <openfl/display/Sprite.h>

#include <functional>
#include <memory>

namespace flixel {

class FlxState;

class FlxGame : public openfl::display::Sprite {
public:
    using StateFactory = FlxG::StateFactory;

    // A factory that makes a T with no arguments.
    template <class T>
    static StateFactory factoryOf() {
        return [] { return std::shared_ptr<FlxState>(std::make_shared<T>()); };
    }

    // Width or height 0: the stage's size. The initial state is made when the game reaches
    // the stage. There is no splash screen, so skipSplash changes nothing.
    FlxGame(int gameWidth = 0, int gameHeight = 0, StateFactory initialState = {},
            int updateFramerate = 60, int drawFramerate = 60, bool skipSplash = false,
            bool startFullscreen = false);
    ~FlxGame() override;

    // Milliseconds since the game started, on the backend's clock.
    int ticks() const;
    // Update steps and drawn frames so far.
    uint64_t updateCount() const { return updates_; }
    uint64_t drawCount() const { return draws_; }

    void enterFrame(int deltaTimeMs) override;
    void draw(render::Renderer& renderer, const openfl::display::DrawContext& context) override;

    // For FlxG: the switch to run at the next step, and the factory of the current state.
    void requestSwitch(std::shared_ptr<FlxState> next, StateFactory factory);
    const StateFactory& currentFactory() const { return currentFactory_; }
    const std::shared_ptr<FlxState>& currentState() const { return state_; }

    // Runs one update step of `elapsed` seconds now (tests drive single steps with this).
    void step(double elapsed);

    // Frames per second drawn while the window has lost focus (the game runs on, slower).
    int focusLostFramerate = 10;
    bool focused() const { return focused_; }

private:
    void create();
    void switchState();
    void measure();
    void syncRuntimeSettings();
    void stopListening();

    int initialWidth_, initialHeight_;
    StateFactory initialFactory_;
    bool startFullscreen_;
    bool focused_ = true;
    bool created_ = false;

    std::shared_ptr<FlxState> state_;
    StateFactory currentFactory_;
    std::shared_ptr<FlxState> requested_;
    StateFactory requestedFactory_;

    double startTime_ = 0;
    double lastTime_ = 0;
    double accumulator_ = 0;
    bool appliedFullscreen_ = false;
    int lastWarnedUpdate_ = 0, lastWarnedDraw_ = 0;
    uint64_t updates_ = 0, draws_ = 0;

    util::FlxSubscription addedListener_, removedListener_;
    util::FlxSubscription resizeListener_, activateListener_, deactivateListener_;
    util::FlxSubscription fullscreenListener_;
    util::FlxSubscription eventHook_;
    util::FlxSubscription timerClearHook_, tweenClearHook_;
};

}  // namespace flixel
