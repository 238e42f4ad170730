#pragma once
// The platform for tests: no window, a virtual clock stepped frame by frame, events that
// tests inject, and drawing skipped or done in memory so a test can read the picture back.

#include <backend/Backend.h>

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

    void pollEvents(std::vector<Event>& out) override;

    double now() const override { return clock_; }
    // Moves the virtual clock forward to `time` (never back); pulls audio for the span.
    void waitUntil(double time) override;

    void alert(const std::string& message, const std::string& title) override;

    std::string clipboardText() override { return clipboard_; }
    void setClipboardText(const std::string& text) override { clipboard_ = text; }

    int openAudio(int sampleRate, AudioPull pull) override;
    void closeAudio() override { audioPull_ = nullptr; }

    // ---- for tests
    // Queues an event for the next pollEvents.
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
    std::vector<Event> queue_;
    double clock_ = 0;
    AudioPull audioPull_;
    int sampleRate_ = 0;
    int64_t audioFramesPulled_ = 0;
};

}  // namespace backend
