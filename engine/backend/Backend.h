#pragma once
// What the engine needs of the platform: a window with a renderer, events, a clock, pacing,
// alerts, the clipboard and the audio device. Two implementations: Sdl (a real window) and
// Headless (no window, a virtual clock and injected events, for tests).

#include <render/Renderer.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace backend {

// The window and rendering-context attributes the application asks for.
struct WindowAttributes {
    int width = 1280;
    int height = 720;
    std::string title;
    bool resizable = true;
    bool fullscreen = false;
    bool maximized = false;
    bool minimized = false;
    bool hidden = false;
    // Mapped with the first frame presented rather than when made, so that the time spent
    // before that frame (building the first state, its uploads) never shows as a window
    // stuck on one picture.
    bool showWithFirstFrame = false;
    bool borderless = false;
    bool alwaysOnTop = false;
    bool allowHighDPI = false;
    std::optional<int> x;  // unset: the platform chooses
    std::optional<int> y;
    // rendering context
    int colorDepth = 32;
    bool depth = true;
    bool stencil = true;
    bool hardware = true;
    int antialiasing = 0;
    bool vsync = false;
    uint32_t background = 0;  // RGB
};

enum class EventType {
    Quit,
    WindowResized,  // width, height: the new client-area size
    WindowFocusGained,
    WindowFocusLost,
    KeyDown,  // keyCode (engine key code), repeat
    KeyUp,
    TextInput,  // text (UTF-8)
    MouseMove,  // x, y in window pixels
    MouseDown,  // button: 0 left, 1 middle, 2 right
    MouseUp,
    MouseWheel,    // wheel: positive is away from the player
    GamepadAdded,  // gamepadId
    GamepadRemoved,
    GamepadButtonDown,  // gamepadId, gamepadButton (the backend's own button number)
    GamepadButtonUp,
    GamepadAxis,  // gamepadId, gamepadAxis, axisValue in -1..1
};

struct Event {
    EventType type = EventType::Quit;
    int keyCode = 0;
    bool repeat = false;
    std::string text;
    double x = 0, y = 0;
    int button = 0;
    int wheel = 0;
    int width = 0, height = 0;
    int gamepadId = -1;
    int gamepadButton = -1;
    int gamepadAxis = -1;
    float axisValue = 0;
    // When the event happened, in seconds on the backend's clock (now()). The backend stamps
    // every event it hands over: a key with the time it went down where the platform tells it,
    // else (and every other event) with the time it arrived. Never after its arrival, and a
    // key's never before the previous key's. Negative: not stamped (an event a test hands
    // straight to a device); whoever reads it then takes the clock's now.
    double time = -1;
};

// Fills `frames` interleaved stereo float samples (two floats a frame).
using AudioPull = std::function<void(float* samples, int frames)>;

class Backend {
public:
    virtual ~Backend() = default;

    virtual bool isHeadless() const = 0;
    // Why no window could ever be seen (there is no display to show it on), as a message for
    // the user; empty when a window can be shown.
    virtual std::string noDisplay() const { return {}; }

    // Window
    virtual bool createWindow(const WindowAttributes& attributes) = 0;
    virtual void destroyWindow() = 0;
    virtual int windowWidth() const = 0;  // client area, pixels
    virtual int windowHeight() const = 0;
    virtual void setWindowSize(int width, int height) = 0;
    virtual void setTitle(const std::string& title) = 0;
    virtual bool isFullscreen() const = 0;
    virtual void setFullscreen(bool on) = 0;
    virtual render::Renderer& renderer() = 0;
    virtual void present() = 0;

    // Events since the last call, in order, stamped.
    virtual void pollEvents(std::vector<Event>& out) = 0;
    // Waits on input until `time` on the clock: returns as soon as events arrive (appended to
    // `out`, in order, stamped; true), or at `time` with none (false). The wait sleeps.
    virtual bool waitEvents(double time, std::vector<Event>& out) = 0;

    // Clock: seconds on a steady clock (the virtual clock when headless).
    virtual double now() const = 0;
    // Sleeps until `time` on that clock, leaving events queued (headless: moves the virtual
    // clock there).
    virtual void waitUntil(double time) = 0;

    // A message box over the window; headless (or without a display) it goes to stderr.
    virtual void alert(const std::string& message, const std::string& title) = 0;

    virtual std::string clipboardText() { return {}; }
    virtual void setClipboardText(const std::string&) {}

    // The system's mouse cursor over the window: shown or hidden.
    virtual bool cursorShown() const { return cursorShown_; }
    virtual void showCursor(bool shown) { cursorShown_ = shown; }

    // Typed text (TextInput events) is asked of the platform only while a text field has the
    // keyboard focus, so that elsewhere keys stay plain keys (no input method pops up).
    virtual bool textInputOn() const { return textInputOn_; }
    virtual void setTextInput(bool on) { textInputOn_ = on; }

    // Audio output: the device pulls mixed samples. Without a device (no sound card, or
    // headless) the backend pulls them on its clock instead, so the mixer keeps time.
    // Returns the sample rate in use, 0 when audio is off.
    virtual int openAudio(int sampleRate, AudioPull pull) {
        (void)pull;
        return sampleRate;
    }
    virtual void closeAudio() {}

private:
    bool cursorShown_ = true;
    bool textInputOn_ = false;
};

// The process's backend. Headless when the environment has BVP_HEADLESS=1 or a test set one.
Backend& current();
bool hasCurrent();
void setCurrent(std::unique_ptr<Backend> backend);
std::unique_ptr<Backend> createDefault();

}  // namespace backend
