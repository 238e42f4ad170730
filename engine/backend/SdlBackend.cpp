/*
 * Runs the engine on a desktop through SDL: a window with an OpenGL context, input, clock,
 * clipboard and audio. The constructor starts SDL's subsystems, and one that fails leaves a flag
 * unset that later calls check. pollEvents and waitEvents both feed SDL's events through
 * translate, which makes engine events timed in seconds since the backend was made. Keys also pass
 * through keyTime, which pairs them with the window-system event read just before. The renderer
 * depends on the window's GL context, so createWindow and destroyWindow handle them together.
 */
#include <backend/SdlBackend.h>

#include <Log.h>
#include <backend/DisplayLoss.h>
#include <backend/KeyStamps.h>
#include <backend/SdlAudio.h>
#include <backend/SdlKeyTable.h>
#include <backend/ServerKeyClock.h>
#include <backend/X11KeyTime.h>
#include <render/GlRenderer.h>
#include <render/NullRenderer.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <thread>
#include <utility>

namespace backend {

namespace {

// GlRenderer::create gets its GL functions through this, which is why createWindow makes the
// context current before it creates the renderer.
void* glProcAddress(const char* name) {
    return SDL_GL_GetProcAddress(name);
}

// Whether a window on this SDL video driver is never seen. SDL falls back on the drivers that
// draw into memory or nowhere when there is no display; the console's own driver (kmsdrm) only
// shows on a seat, which a login on a virtual terminal has and a remote shell has not.
bool showsNothing(const char* driver) {
    if (!driver)
        return true;
    for (const char* name : {"offscreen", "dummy", "evdev"}) {
        if (SDL_strcasecmp(driver, name) == 0)
            return true;
    }
    // Either variable is enough to count as a seat: with XDG_VTNR set and XDG_SEAT missing this
    // gives false, and the driver is kept.
    if (SDL_strcasecmp(driver, "kmsdrm") == 0)
        return !std::getenv("XDG_SEAT") && !std::getenv("XDG_VTNR");
    return false;
}

constexpr const char* kNoDisplayHelp =
    " Start the game in a graphical session (DISPLAY or WAYLAND_DISPLAY set), or name a video "
    "driver in SDL_VIDEODRIVER.";

class SdlBackend final : public Backend {
public:
    SdlBackend();
    ~SdlBackend() override;

    bool isHeadless() const override { return false; }
    std::string noDisplay() const override { return noDisplay_; }

    bool createWindow(const WindowAttributes& attributes) override;
    void destroyWindow() override;
    int windowWidth() const override;
    int windowHeight() const override;
    void setWindowSize(int width, int height) override;
    void setTitle(const std::string& title) override;
    bool isFullscreen() const override;
    void setFullscreen(bool on) override;
    render::Renderer& renderer() override;
    void present() override;

    void pollEvents(std::vector<Event>& out) override;
    bool waitEvents(double time, std::vector<Event>& out) override;

    double now() const override;
    void waitUntil(double time) override;

    void alert(const std::string& message, const std::string& title) override;

    std::string clipboardText() override;
    void setClipboardText(const std::string& text) override;
    void showCursor(bool shown) override;
    void setTextInput(bool on) override;

    int openAudio(int sampleRate, AudioPull pull) override;
    void closeAudio() override;

private:
    bool tryCreateWindow(const WindowAttributes& a, bool strict);
    void translate(const SDL_Event& e, std::vector<Event>& out);
    // The time of a key event arriving now: the server's time of the key where it was given.
    double keyTime(bool down, double arrival);

    // True only while SDL's video subsystem runs; window creation, message boxes, clipboard,
    // cursor and text input depend on it.
    bool video_ = false;
    std::string noDisplay_;
    bool controllers_ = false;
    SDL_Window* window_ = nullptr;
    // WindowAttributes::showWithFirstFrame: mapped at the first present.
    bool showOnFirstPresent_ = false;
    SDL_GLContext context_ = nullptr;
    std::unique_ptr<render::GlRenderer> gl_;
    render::NullRenderer none_;
    int windowedWidth_ = 0, windowedHeight_ = 0;  // the size to return to from full screen
    SdlAudio audio_;
    // Keyed by SDL's instance id, which stays with a pad while it is connected. The handles are
    // owned here and closed on removal or in the destructor.
    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    std::chrono::steady_clock::time_point origin_ = std::chrono::steady_clock::now();
    KeyStamps keyStamps_;
    ServerKeyClock serverClock_;
    std::optional<ServerKey> serverKey_;  // of the window-system event just before
};

SdlBackend::SdlBackend() {
    SDL_SetMainReady();
    if (SDL_Init(SDL_INIT_EVENTS) != 0) {
        TRACE(std::string("SDL cannot start: ") + SDL_GetError());
        return;
    }
    // A driver the user names is used as asked, even one that shows nothing.
    const char* asked = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    // SDL_GetHint also sees the SDL_VIDEODRIVER environment variable, so a user who names "dummy"
    // there keeps that driver and noDisplay_ stays empty.
    const bool driverAsked = asked && *asked;
    video_ = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    if (!video_) {
        TRACE(std::string("No video: ") + SDL_GetError());
        if (!driverAsked)
            noDisplay_ = std::string("No display: no video driver could start (") + SDL_GetError() +
                         ")." + kNoDisplayHelp;
    } else if (const char* driver = SDL_GetCurrentVideoDriver();
               !driverAsked && showsNothing(driver)) {
        noDisplay_ = std::string("No display: the only video driver available is \"") +
                     (driver ? driver : "none") + "\", which shows nothing." + kNoDisplayHelp;
        // Shutting video down again makes this case equal to a failed start: video_ is false and
        // createWindow refuses.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        video_ = false;
    }
    if (!noDisplay_.empty())
        TRACE(noDisplay_);
    // SDL queues an added event for each pad already plugged in, so translate is the one place
    // that opens pads.
    controllers_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!controllers_)
        TRACE(std::string("No game controllers: ") + SDL_GetError());
}

SdlBackend::~SdlBackend() {
    // The order matters: audio stops first so no pull runs during teardown, pads and window are
    // released while their SDL subsystems still run, and SDL_Quit comes last.
    closeAudio();
    for (auto& [id, pad] : pads_)
        SDL_GameControllerClose(pad);
    pads_.clear();
    destroyWindow();
    SDL_Quit();
}

// Sets both window_ and context_, or leaves both null and returns false, so a second try starts
// clean. Without `strict` only the hardware and antialiasing wishes are dropped; size, flags,
// colour, depth and stencil stay.
bool SdlBackend::tryCreateWindow(const WindowAttributes& a, bool strict) {
    // SDL keeps GL attributes globally and reads them when a window is created. Without the reset,
    // the plainer second try would still ask for the first one's multisampling.
    SDL_GL_ResetAttributes();
    // "#version 120" programs: a 2.1 context, or a compatibility profile of a later version.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 1);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    // These are minimum sizes: a colorDepth of 16 asks for 5, 6 and 5 bits, one of 32 for 8 each.
    const int bits = a.colorDepth <= 16 ? 5 : 8;
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, bits);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, a.colorDepth <= 16 ? 6 : 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, bits);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, a.depth ? 24 : 0);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, a.stencil ? 8 : 0);
    if (strict) {
        if (a.hardware)
            SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, 1);
        if (a.antialiasing > 0) {
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 1);
            SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, a.antialiasing);
        }
    }

    Uint32 flags = SDL_WINDOW_OPENGL;
    if (a.resizable)
        flags |= SDL_WINDOW_RESIZABLE;
    if (a.fullscreen)
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    if (a.maximized)
        flags |= SDL_WINDOW_MAXIMIZED;
    if (a.minimized)
        flags |= SDL_WINDOW_MINIMIZED;
    // Both kinds start hidden; showOnFirstPresent_ tells them apart, so present() does not map a
    // window that was hidden on request.
    if (a.hidden || a.showWithFirstFrame)
        flags |= SDL_WINDOW_HIDDEN;
    if (a.borderless)
        flags |= SDL_WINDOW_BORDERLESS;
    if (a.alwaysOnTop)
        flags |= SDL_WINDOW_ALWAYS_ON_TOP;
    if (a.allowHighDPI)
        flags |= SDL_WINDOW_ALLOW_HIGHDPI;

    const int x = a.x ? *a.x : int(SDL_WINDOWPOS_UNDEFINED);
    const int y = a.y ? *a.y : int(SDL_WINDOWPOS_UNDEFINED);
    window_ =
        SDL_CreateWindow(a.title.c_str(), x, y, std::max(1, a.width), std::max(1, a.height), flags);
    if (!window_)
        return false;
    showOnFirstPresent_ = a.showWithFirstFrame && !a.hidden;
    leaveAtOnceWhenTheDisplayIsLost(SDL_GetCurrentVideoDriver());
    context_ = SDL_GL_CreateContext(window_);
    if (!context_) {
        SDL_DestroyWindow(window_);
        window_ = nullptr;
        return false;
    }
    return true;
}

// Replaces any earlier window. True means that a window and a context exist; gl_ may still be
// null, and renderer() then hands out the null renderer.
bool SdlBackend::createWindow(const WindowAttributes& attributes) {
    destroyWindow();
    if (!video_) {
        TRACE("Cannot open a window: no video");
        return false;
    }
    // The attributes as asked first; then without the ones a software GL may refuse.
    if (!tryCreateWindow(attributes, true)) {
        TRACE(std::string("Window as asked failed (") + SDL_GetError() + "), retrying plainer");
        if (!tryCreateWindow(attributes, false)) {
            TRACE(std::string("Cannot open a window: ") + SDL_GetError());
            return false;
        }
    }
    SDL_GL_MakeCurrent(window_, context_);
    if (enableServerKeyTimes())
        TRACE("Keys carry the display server's times");
    // SDL starts with text input on; it is on only while a text field has the focus.
    setTextInput(false);
    // Pacing is ours (sleeping to the draw rate); vsync only when asked.
    if (SDL_GL_SetSwapInterval(attributes.vsync ? 1 : 0) != 0 && attributes.vsync) {
        TRACE(std::string("No vsync: ") + SDL_GetError());
    }

    std::string error;
    gl_ = render::GlRenderer::create(&glProcAddress, error);
    if (!gl_) {
        TRACE("OpenGL renderer unavailable: " + error);
    } else {
        TRACE("OpenGL " + gl_->glVersion());
        // The window shows the background colour until the first frame is drawn (or, unmapped,
        // waits for it).
        gl_->beginFrame(windowWidth(), windowHeight());
        // Keeps the low 24 bits and forces full alpha: a background of 0x00336699 is cleared as
        // 0xFF336699.
        gl_->clear(0xFF000000 | (attributes.background & 0xFFFFFF));
        gl_->endFrame();
        if (!showOnFirstPresent_)
            SDL_GL_SwapWindow(window_);
    }
    return true;
}

// Each part is checked, so this works without a window too. The renderer goes first, with its
// context current, because GL objects are deleted in the current context; then the context, then
// the window.
void SdlBackend::destroyWindow() {
    if (context_ && window_)
        SDL_GL_MakeCurrent(window_, context_);
    gl_.reset();
    if (context_)
        SDL_GL_DeleteContext(context_);
    context_ = nullptr;
    if (window_)
        SDL_DestroyWindow(window_);
    window_ = nullptr;
}

int SdlBackend::windowWidth() const {
    if (!window_)
        return 0;
    int w = 0, h = 0;
    // This is in pixels, not window units: with allowHighDPI, a window created 800 wide may report
    // 1600 on a high-DPI display.
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return w;
}

int SdlBackend::windowHeight() const {
    if (!window_)
        return 0;
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(window_, &w, &h);
    return h;
}

void SdlBackend::setWindowSize(int width, int height) {
    if (window_)
        SDL_SetWindowSize(window_, std::max(1, width), std::max(1, height));
}

void SdlBackend::setTitle(const std::string& title) {
    if (window_)
        SDL_SetWindowTitle(window_, title.c_str());
}

bool SdlBackend::isFullscreen() const {
    return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void SdlBackend::setFullscreen(bool on) {
    // Without this check a second call with true would store the full-screen size as the size to
    // return to.
    if (!window_ || on == isFullscreen())
        return;
    // Must be read before the switch. A window created in full screen has not passed here, and a
    // stored width of 0 makes the restore below skip itself.
    if (on)
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
    if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        TRACE(std::string("Cannot change full screen: ") + SDL_GetError());
        return;
    }
    // Without a window manager nobody gives the window its old size back.
    if (!on && windowedWidth_ > 0)
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
}

// createWindow and destroyWindow destroy the GL renderer, so a reference from here must not be
// kept across them.
render::Renderer& SdlBackend::renderer() {
    if (gl_)
        return *gl_;
    return none_;
}

void SdlBackend::present() {
    // Mapped before the frame goes to it: a picture sent to a window not yet mapped is lost,
    // and an unchanging screen is not presented again.
    if (window_ && std::exchange(showOnFirstPresent_, false))
        SDL_ShowWindow(window_);
    if (window_ && context_)
        SDL_GL_SwapWindow(window_);
}

void SdlBackend::pollEvents(std::vector<Event>& out) {
    SDL_Event e;
    while (SDL_PollEvent(&e))
        translate(e, out);
}

// Returns true once an engine event was added, false once `time` is reached. An event that
// translate drops, such as a window move, does not end the wait: the loop works out the remaining
// time and goes on.
bool SdlBackend::waitEvents(double time, std::vector<Event>& out) {
    const std::size_t before = out.size();
    for (;;) {
        const double remaining = time - now();
        if (remaining <= 0)
            return false;
        // SDL waits in whole milliseconds (on the display connection where it can); the last
        // fraction is slept, and a key arriving then still carries its own time.
        const int ms = int(remaining * 1000);
        // A timeout of 0 ms would not block and the loop would spin. With 2.7 ms left SDL waits 2
        // ms, then the next turn sleeps the last 0.7 ms and returns false; events that came
        // meanwhile stay queued for the next call.
        if (ms < 1) {
            std::this_thread::sleep_for(std::chrono::duration<double>(remaining));
            return false;
        }
        SDL_Event e;
        if (!SDL_WaitEventTimeout(&e, ms))
            continue;
        translate(e, out);
        // What came in with it (a window-system event comes just before its key).
        while (SDL_PollEvent(&e))
            translate(e, out);
        if (out.size() > before)
            return true;
    }
}

double SdlBackend::keyTime(bool down, double arrival) {
    std::optional<double> own;
    if (serverKey_ && serverKey_->down == down) {
        // The server clock works in milliseconds on the steady clock's scale, so the origin is
        // added going in and taken off coming out. With an origin of 5,000,000 ms, an arrival at 2
        // s goes in as 5,002,000, and an answer of 5,001,990 gives 1.99 s.
        const double origin =
            std::chrono::duration<double>(origin_.time_since_epoch()).count() * 1000;
        own = (serverClock_.toMonotonicMs(serverKey_->serverMs, origin + arrival * 1000) - origin) /
              1000;
    }
    // Emptied whether it matched or not, so one server event cannot date two keys.
    serverKey_.reset();
    return keyStamps_.stamp(arrival, own);
}

// Turns one SDL event into at most one engine event. In the outer switch `return` drops the event
// and `break` sends it on to the push_back at the end, so a new case must choose between them.
void SdlBackend::translate(const SDL_Event& e, std::vector<Event>& out) {
    Event ev;
    ev.time = now();
    // SDL sends a key's window-system event just before the key: anything else between them
    // means the key had none.
    if (e.type != SDL_SYSWMEVENT && e.type != SDL_KEYDOWN && e.type != SDL_KEYUP)
        serverKey_.reset();
    switch (e.type) {
        case SDL_SYSWMEVENT:
            if (const auto key = serverKeyOf(e))
                serverKey_ = key;
            return;
        case SDL_QUIT:
            ev.type = EventType::Quit;
            break;
        case SDL_WINDOWEVENT:
            // Events of an earlier window may still be queued after createWindow replaced it;
            // their id differs, so they are dropped.
            if (window_ && e.window.windowID != SDL_GetWindowID(window_))
                return;
            switch (e.window.event) {
                // SDL sends this for size changes made by the program as well as by the user, so
                // setWindowSize is reported too.
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    ev.type = EventType::WindowResized;
                    ev.width = windowWidth();
                    ev.height = windowHeight();
                    if (ev.width <= 0 || ev.height <= 0) {
                        ev.width = e.window.data1;
                        ev.height = e.window.data2;
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    ev.type = EventType::WindowFocusGained;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    ev.type = EventType::WindowFocusLost;
                    break;
                default:
                    return;
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            ev.type = e.type == SDL_KEYDOWN ? EventType::KeyDown : EventType::KeyUp;
            // Runs before the KEY_NONE check, so a key the engine drops still uses up its server
            // event and counts in the key order.
            ev.time = keyTime(e.type == SDL_KEYDOWN, ev.time);
            ev.keyCode = engineKeyCode(e.key.keysym.sym, e.key.keysym.scancode);
            if (ev.keyCode == KEY_NONE)
                return;  // a key the engine has no code for
            ev.repeat = e.key.repeat != 0;
            break;
        case SDL_TEXTINPUT:
            ev.type = EventType::TextInput;
            ev.text = e.text.text;
            break;
        case SDL_MOUSEMOTION:
            ev.type = EventType::MouseMove;
            ev.x = e.motion.x;
            ev.y = e.motion.y;
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            ev.type = e.type == SDL_MOUSEBUTTONDOWN ? EventType::MouseDown : EventType::MouseUp;
            // The engine counts left, middle and right as 0, 1 and 2, where SDL starts at 1; other
            // buttons are dropped.
            switch (e.button.button) {
                case SDL_BUTTON_LEFT:
                    ev.button = 0;
                    break;
                case SDL_BUTTON_MIDDLE:
                    ev.button = 1;
                    break;
                case SDL_BUTTON_RIGHT:
                    ev.button = 2;
                    break;
                default:
                    return;
            }
            ev.x = e.button.x;
            ev.y = e.button.y;
            break;
        case SDL_MOUSEWHEEL: {
            ev.type = EventType::MouseWheel;
            int amount = e.wheel.y;
            if (e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED)
                amount = -amount;
            if (amount == 0)
                return;
            ev.wheel = amount;
            int mx = 0, my = 0;
            SDL_GetMouseState(&mx, &my);
            ev.x = mx;
            ev.y = my;
            break;
        }
        case SDL_CONTROLLERDEVICEADDED: {
            // `which` is a device index in this event but an instance id in the removal event, so
            // the id is asked of the opened pad.
            SDL_GameController* pad = SDL_GameControllerOpen(e.cdevice.which);
            if (!pad)
                return;
            const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
            if (pads_.count(id)) {  // already open: SDL reports present pads once more
                // SDL counts the opens of a pad, so this gives back the extra one and the handle
                // in pads_ keeps working.
                SDL_GameControllerClose(pad);
                return;
            }
            pads_[id] = pad;
            ev.type = EventType::GamepadAdded;
            ev.gamepadId = id;
            break;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto found = pads_.find(e.cdevice.which);
            if (found == pads_.end())
                return;
            SDL_GameControllerClose(found->second);
            pads_.erase(found);
            ev.type = EventType::GamepadRemoved;
            ev.gamepadId = e.cdevice.which;
            break;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            ev.type = e.type == SDL_CONTROLLERBUTTONDOWN ? EventType::GamepadButtonDown
                                                         : EventType::GamepadButtonUp;
            ev.gamepadId = e.cbutton.which;
            ev.gamepadButton = e.cbutton.button;  // SDL_GameControllerButton numbering
            break;
        case SDL_CONTROLLERAXISMOTION:
            ev.type = EventType::GamepadAxis;
            ev.gamepadId = e.caxis.which;
            ev.gamepadAxis = e.caxis.axis;  // SDL_GameControllerAxis numbering
            // SDL's range is -32768 to 32767: the top gives 1.0, and the bottom gives about
            // -1.00003, which the clamp brings to -1.0.
            ev.axisValue = std::clamp(float(e.caxis.value) / 32767.0f, -1.0f, 1.0f);
            break;
        default:
            return;
    }
    out.push_back(std::move(ev));
}

double SdlBackend::now() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin_).count();
}

// With 10 ms to go it sleeps 9.5 ms and yields through the rest; with half a millisecond or less
// it only yields. A time already past returns at once.
void SdlBackend::waitUntil(double time) {
    // Sleep most of the wait (the scheduler may oversleep a little), spin the last half ms.
    constexpr double kSpin = 0.0005;
    double remaining = time - now();
    if (remaining > kSpin) {
        std::this_thread::sleep_for(std::chrono::duration<double>(remaining - kSpin));
    }
    while (now() < time)
        std::this_thread::yield();
}

void SdlBackend::alert(const std::string& message, const std::string& title) {
    // Written to stderr first, so the message is still given when there is no video or the box
    // cannot open.
    std::fprintf(stderr, "%s\n%s\n", title.c_str(), message.c_str());
    std::fflush(stderr);
    if (!video_)
        return;
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, title.c_str(), message.c_str(),
                                 window_) != 0) {
        TRACE(std::string("No message box: ") + SDL_GetError());
    }
}

std::string SdlBackend::clipboardText() {
    if (!video_)
        return {};
    char* text = SDL_GetClipboardText();
    std::string result = text ? text : "";
    SDL_free(text);
    return result;
}

void SdlBackend::showCursor(bool shown) {
    Backend::showCursor(shown);
    if (video_)
        SDL_ShowCursor(shown ? SDL_ENABLE : SDL_DISABLE);
}

void SdlBackend::setTextInput(bool on) {
    Backend::setTextInput(on);
    if (!video_)
        return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void SdlBackend::setClipboardText(const std::string& text) {
    if (video_)
        SDL_SetClipboardText(text.c_str());
}

int SdlBackend::openAudio(int sampleRate, AudioPull pull) {
    return audio_.open(sampleRate, std::move(pull));
}

void SdlBackend::closeAudio() {
    // Waits for a block in progress, unless it is called from within the pull itself.
    audio_.close();
}

}  // namespace

// Does not return null: a failed start shows later, when createWindow returns false.
std::unique_ptr<Backend> createSdlBackend() {
    return std::make_unique<SdlBackend>();
}

}  // namespace backend
