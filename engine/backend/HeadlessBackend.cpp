/*
 * Simulates the platform on a virtual clock that moves only when something waits. waitUntil()
 * advances it and pulls the audio for that span, while pollEvents() and waitEvents() share
 * takeArrived(), which hands over queued events the clock has reached. Audio and events thus
 * follow the same time, without real sleeping.
 */
#include <backend/HeadlessBackend.h>
#include <render/NullRenderer.h>
#include <render/SoftwareRenderer.h>

#include <cmath>
#include <iostream>

namespace backend {

HeadlessBackend::HeadlessBackend(HeadlessDrawing drawing) : drawing_(drawing) {
    if (drawing == HeadlessDrawing::Offscreen) {
        renderer_ = std::make_unique<render::SoftwareRenderer>();
    } else {
        renderer_ = std::make_unique<render::NullRenderer>();
    }
}

HeadlessBackend::~HeadlessBackend() = default;

bool HeadlessBackend::createWindow(const WindowAttributes& attributes) {
    attributes_ = attributes;
    width_ = std::max(1, attributes.width);
    height_ = std::max(1, attributes.height);
    title_ = attributes.title;
    fullscreen_ = attributes.fullscreen;
    windowOpen_ = true;
    return true;
}

void HeadlessBackend::setWindowSize(int width, int height) {
    // Clamped before comparing, so asking for 0x0 on a 1x1 window queues nothing.
    width = std::max(1, width);
    height = std::max(1, height);
    if (width == width_ && height == height_)
        return;
    width_ = width;
    height_ = height;
    Event e;
    e.type = EventType::WindowResized;
    e.width = width;
    e.height = height;
    queue_.push_back(e);
}

void HeadlessBackend::pollEvents(std::vector<Event>& out) {
    takeArrived(out, false);
}

bool HeadlessBackend::waitEvents(double time, std::vector<Event>& out) {
    // Moves the clock only as far as the first event, not to the deadline. An unstamped event at
    // the front does not end the wait; it stays queued for pollEvents().
    if (!queue_.empty() && queue_.front().time >= 0 && queue_.front().time <= time) {
        waitUntil(queue_.front().time);
        if (takeArrived(out, true))
            return true;
    }
    waitUntil(time);
    return false;
}

bool HeadlessBackend::takeArrived(std::vector<Event>& out, bool stampedOnly) {
    std::size_t taken = 0;
    for (; taken < queue_.size(); ++taken) {
        Event& e = queue_[taken];
        const bool stamped = e.time >= 0;
        // Stops at the first event held back, to keep queue order: at clock 2, times 1, 3, 2 yield
        // only the first.
        if ((stampedOnly && !stamped) || (stamped && e.time > clock_))
            break;
        const double own = stamped ? e.time : clock_;
        const bool key = e.type == EventType::KeyDown || e.type == EventType::KeyUp;
        e.time = key ? keyStamps_.stamp(clock_, own) : own;
        out.push_back(std::move(e));
    }
    queue_.erase(queue_.begin(), queue_.begin() + std::ptrdiff_t(taken));
    return taken > 0;
}

void HeadlessBackend::waitUntil(double time) {
    // Written negated so that NaN is refused too; the clock never runs backwards.
    if (!(time > clock_))
        return;
    clock_ = time;
    if (!audioPull_ || sampleRate_ <= 0)
        return;
    // The mixer keeps time with the clock: pull every sample frame the span covers.
    const int64_t due = int64_t(std::floor(clock_ * sampleRate_));
    std::vector<float> buffer;
    while (audioFramesPulled_ < due) {
        // Counting from the clock's zero keeps rounding from adding up. At 44100 Hz, opened at 0,
        // reaching 0.0625 s makes 2756 due, pulled as 1024, 1024 and 708.
        const int frames = int(std::min<int64_t>(due - audioFramesPulled_, 1024));
        buffer.assign(size_t(frames) * 2, 0.0f);
        audioPull_(buffer.data(), frames);
        if (captureAudio)
            capturedAudio.insert(capturedAudio.end(), buffer.begin(), buffer.end());
        audioFramesPulled_ += frames;
    }
}

void HeadlessBackend::alert(const std::string& message, const std::string& title) {
    alerts.push_back({message, title});
    std::cerr << title << ": " << message << std::endl;
}

int HeadlessBackend::openAudio(int sampleRate, AudioPull pull) {
    audioPull_ = std::move(pull);
    sampleRate_ = sampleRate;
    // Starts the count at the present clock, so time before opening is not pulled.
    audioFramesPulled_ = int64_t(std::floor(clock_ * sampleRate_));
    return sampleRate;
}

std::unique_ptr<Backend> createHeadlessBackend(HeadlessDrawing drawing) {
    return std::make_unique<HeadlessBackend>(drawing);
}

}  // namespace backend
