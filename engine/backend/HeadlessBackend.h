#pragma once
// The platform for tests: no window, a virtual clock stepped frame by frame, events that
// tests inject, and drawing skipped or done in memory so a test can read the picture back.

#include <backend/Backend.h>
#include <backend/KeyStamps.h>

namespace backend {

enum class HeadlessDrawing {
    None,       // draw calls do nothing (fast; readPixels fails)
    Offscreen,  // a software renderer draws into memory
};

std::unique_ptr<Backend> createHeadlessBackend(HeadlessDrawing drawing = HeadlessDrawing::None);

// The headless backend itself, for tests that drive it: inject events, move the clock, resize
// the window, read what was alerted.
class HeadlessBackend : public Backend {
public:
    explicit HeadlessBackend(HeadlessDrawing drawing = HeadlessDrawing::None);
    ~HeadlessBackend() override;

    bool isHeadless() const override { return true; }

    bool createWindow(const WindowAttributes& attributes) override;
    void destroyWindow() override { windowOpen_ = false; }
    int windowWidth() const override { return width_; }
    int windowHeight() const override { return height_; }
    // Also queues the WindowResized event a real window would send.
    void setWindowSize(int width, int height) override;
    void setTitle(const std::string& title) override { title_ = title; }
    bool isFullscreen() const override { return fullscreen_; }
    void setFullscreen(bool on) override { fullscreen_ = on; }
    render::Renderer& renderer() override { return *renderer_; }
    void present() override { ++presentCount; }

    // The queued events that have arrived (see inject), in order up to the first that has not.
    void pollEvents(std::vector<Event>& out) override;
    // Moves the clock to the time of the first queued event when it arrives by `time`, and
    // hands over it and those that arrived with it; else moves the clock to `time`.
    bool waitEvents(double time, std::vector<Event>& out) override;

    double now() const override { return clock_; }
    // Moves the virtual clock forward to `time` (never back); pulls audio for the span.
    void waitUntil(double time) override;

    void alert(const std::string& message, const std::string& title) override;

    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }

    int openAudio(int sampleRate, AudioPull pull) override;
    void closeAudio() override { audioPull_ = nullptr; }

    // ---- for tests
    // Queues an event. Without a time (negative) it has arrived, and the next frame takes it,
    // stamped then. With a time it arrives at that time: a frame's wait that spans it hands it
    // over then, as a window's events come while the loop waits; a time already past is
    // handed over at the next wait or frame, carrying that time (a key that went down while
    // a frame was drawn). Keys keep the backend's stamping rules (KeyStamps).
    void inject(const Event& event) { queue_.push_back(event); }
    // Queues typed text (UTF-8), as the platform reports it while text input is on.
    void injectText(const std::string& utf8) {
        Event typed;
        typed.type = EventType::TextInput;
        typed.text = utf8;
        inject(typed);
    }
    // Moves the virtual clock by `seconds`.
    void advance(double seconds) { waitUntil(clock_ + seconds); }
    HeadlessDrawing drawing() const { return drawing_; }
    const std::string& title() const { return title_; }
    bool windowOpen() const { return windowOpen_; }
    const WindowAttributes& attributes() const { return attributes_; }

    struct Alert {
        std::string message, title;
    };
    std::vector<Alert> alerts;
    int presentCount = 0;
    // When true, pulled audio is kept in capturedAudio (interleaved stereo).
    bool captureAudio = false;
    std::vector<float> capturedAudio;

private:
    HeadlessDrawing drawing_;
    std::unique_ptr<render::Renderer> renderer_;
    WindowAttributes attributes_;
    bool windowOpen_ = false;
    bool fullscreen_ = false;
    int width_ = 0, height_ = 0;
    std::string title_;
    std::string clipboard_;
    // Hands over the queue's front events that have arrived; `stampedOnly`: only those that
    // carry a time (a wait takes no untimed event: those wait for the frame).
    bool takeArrived(std::vector<Event>& out, bool stampedOnly);

    std::vector<Event> queue_;
    KeyStamps keyStamps_;
    double clock_ = 0;
    AudioPull audioPull_;
    int sampleRate_ = 0;
    int64_t audioFramesPulled_ = 0;
};

}  // namespace backend
