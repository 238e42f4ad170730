#include <lime/app/Application.h>
#include <malloc.h>

#include <openfl/Lib.h>
#include <openfl/display/Stage.h>
#include <openfl/events/UncaughtErrorEvents.h>

#include <algorithm>
#include <cmath>

namespace lime::app {

using openfl::events::dispatchGuarded;
using openfl::events::LoopAborted;

Application* Application::current = nullptr;

Application::Application() {
    current = this;
    // Pictures and sounds come and go in buffers of megabytes, decoded on worker threads: each
    // is mapped on its own and goes back to the system the moment it is freed, rather than
    // staying in the allocator's heaps (which raise their mapping limit after every big free).
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
}

Application::~Application() {
    window_.reset();
    // The display list (and the game in it) ends with the application, while everything it
    // may touch still exists.
    openfl::Lib::resetRoot();
    if (backend::hasCurrent())
        backend::current().destroyWindow();
    if (current == this)
        current = nullptr;
}

lime::ui::Window* Application::createWindow(const backend::WindowAttributes& attributes) {
    auto& be = backend::current();
    if (!be.createWindow(attributes))
        return nullptr;
    window_ = std::make_unique<lime::ui::Window>(this, attributes);
    lastTick_ = lastFrameTime_ = be.now();
    return window_.get();
}

int Application::exec() {
    while (step()) {
    }
    return exitCode_;
}

int Application::runFrames(int n) {
    int ran = 0;
    while (ran < n && step())
        ++ran;
    return ran;
}

void Application::quit(int code) {
    if (!quitRequested_)
        exitCode_ = code;
    quitRequested_ = true;
}

signals::FlxSubscription Application::addEventHook(
    std::function<void(const backend::Event&)> hook) {
    return eventHooks_.add([hook = std::move(hook)](const backend::Event& event) {
        dispatchGuarded([&] { hook(event); });
    });
}

signals::FlxSubscription Application::addFrameHook(std::function<void()> hook) {
    return frameHooks_.add([hook = std::move(hook)] { dispatchGuarded(hook); });
}

bool Application::step() {
    if (quitRequested_ || !window_)
        return false;
    auto& be = backend::current();
    auto& stage = *window_->stage;

    try {
        // Pace to the stage's frame rate on the backend's clock, waiting on input meanwhile:
        // an event that comes before the frame is due is handled as it comes (a key listener
        // hears a press when the key goes down, not at the next frame). After a stall, start
        // afresh rather than running a burst of late frames.
        const double period = 1.0 / std::max(1.0, stage.frameRate);
        const double due = lastTick_ + period;
        while (!quitRequested_ && be.now() < due) {
            events_.clear();
            if (be.waitEvents(due, events_))
                dispatchEvents();
        }
        const double now = be.now();
        lastTick_ = now - due < period ? due : now;
        const int deltaMs = int(std::llround(now * 1000.0) - std::llround(lastFrameTime_ * 1000.0));
        lastFrameTime_ = now;

        frameHooks_.dispatch();

        events_.clear();
        be.pollEvents(events_);
        dispatchEvents();

        stage.broadcastEnterFrame(deltaMs);
        if (!quitRequested_)
            dispatchGuarded([&] { render(); });
    } catch (const LoopAborted&) {
        quit(1);
    }
    ++frameCount_;
    return !quitRequested_;
}

void Application::dispatchEvents() {
    // A copy: a hook may run a nested loop that takes events itself.
    const auto events = events_;
    for (const auto& event : events) {
        eventHooks_.dispatch(event);
        dispatchGuarded([&] { handleEvent(event); });
    }
}

void Application::handleEvent(const backend::Event& event) {
    auto& stage = *window_->stage;
    switch (event.type) {
        case backend::EventType::Quit:
            quit(0);
            break;
        case backend::EventType::WindowResized:
            window_->onResized(event.width, event.height);
            break;
        case backend::EventType::WindowFocusGained: {
            openfl::events::Event e(openfl::events::Event::ACTIVATE);
            stage.dispatchEvent(e);
            break;
        }
        case backend::EventType::WindowFocusLost: {
            openfl::events::Event e(openfl::events::Event::DEACTIVATE);
            stage.dispatchEvent(e);
            break;
        }
        default:
            break;
    }
}

void Application::render() {
    auto& be = backend::current();
    frames_.use(be.renderer());
    auto& renderer = frames_;
    auto& stage = *window_->stage;
    renderer.beginFrame(be.windowWidth(), be.windowHeight());
    renderer.setTarget(nullptr);
    renderer.setClip({});
    renderer.clear(0xFF000000u | (stage.color & 0xFFFFFFu));
    stage.render(renderer, openfl::display::DrawContext{});
    renderer.setTarget(nullptr);
    renderer.endFrame();
    if (frames_.frameShown())
        be.present();
}

}  // namespace lime::app
