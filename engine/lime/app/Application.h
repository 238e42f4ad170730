#pragma once
// The application: meta data, the window, the preloader and the frame loop.
//
// One frame (step): wait on the backend's clock until the frame is due (the stage's frame
// rate), handling each event that arrives meanwhile as it comes; then take the events left
// (input hooks first, then the window: quit, resize, focus), run enterFrame over the display
// list, then draw it: the screen is cleared to the stage colour
// and the display list draws its children in order, in window pixels. Everything a frame runs
// is inside openfl::events::dispatchGuarded, so an escaped error reaches the uncaught-error
// listeners once; with none, the loop ends with exit code 1.

#include <backend/Backend.h>
#include <lime/ui/Window.h>
#include <lime/utils/Preloader.h>
#include <render/FrameRecorder.h>
#include <signals/FlxSignal.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace lime::app {

class Application {
public:
    // The application alive in the process (nullptr when none).
    static Application* current;

    Application();
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // Text values set before the window is made: "name", "company", "file", "version", ...
    std::map<std::string, std::string> meta;
    lime::utils::Preloader preloader;

    // Opens the window through the backend (nullptr when it could not be made).
    lime::ui::Window* createWindow(const backend::WindowAttributes& attributes);
    lime::ui::Window* window() const { return window_.get(); }

    // Runs frames until quit; returns the exit code.
    int exec();
    // Runs one frame; false once the loop has ended (quit, or an error nobody handled).
    bool step();
    // Runs up to n frames; returns how many ran.
    int runFrames(int n);
    // Ends the loop after the current frame with that exit code.
    void quit(int code = 0);
    bool running() const { return !quitRequested_; }
    int exitCode() const { return exitCode_; }
    uint64_t frameCount() const { return frameCount_; }

    // Every backend event goes through these, in order, before the window sees it (input
    // devices hook in here): while the loop waits for the next frame, as the event arrives;
    // else at the frame's start. The hook stays while its token lives; an error escaping
    // one hook reaches the uncaught-error listeners and the next hook still runs.
    signals::FlxSubscription addEventHook(std::function<void(const backend::Event&)> hook);
    // Runs at the start of each frame once it is due, before the events taken then.
    signals::FlxSubscription addFrameHook(std::function<void()> hook);

private:
    // The events in events_, through the hooks and the window.
    void dispatchEvents();
    void handleEvent(const backend::Event& event);
    void render();

    std::unique_ptr<lime::ui::Window> window_;
    // Frames go through it, so one that would show the picture already on the window is not
    // drawn or presented again.
    render::FrameRecorder frames_;
    bool quitRequested_ = false;
    int exitCode_ = 0;
    uint64_t frameCount_ = 0;
    double lastTick_ = 0;
    double lastFrameTime_ = 0;
    std::vector<backend::Event> events_;
    signals::FlxSignal<const backend::Event&> eventHooks_;
    signals::FlxSignal<> frameHooks_;
};

}  // namespace lime::app
