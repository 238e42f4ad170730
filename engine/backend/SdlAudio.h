#pragma once
// The audio output of the real backend: SDL's device pulls mixed samples (stereo float), or,
// when no device can be opened (a machine without a sound card), a thread on the steady clock
// pulls the same callback in real time and discards the samples, so the mixer keeps time.

#include <backend/Backend.h>

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

namespace backend {

class SdlAudio {
public:
    enum class Mode { Off, Device, Clock };

    SdlAudio() = default;
    ~SdlAudio();
    SdlAudio(const SdlAudio&) = delete;
    SdlAudio& operator=(const SdlAudio&) = delete;

    // Starts pulling at `sampleRate`; closes any earlier output first. Returns the rate.
    int open(int sampleRate, AudioPull pull);
    // Stops the device or the clock thread; after it returns, `pull` is never called again.
    void close();

    Mode mode() const { return mode_; }

    // Frames pulled per call, on either path.
    static constexpr int kBlockFrames = 1024;

private:
    static void deviceCallback(void* self, uint8_t* stream, int length);
    void pullInto(float* samples, int frames);
    void runClock(int sampleRate);

    Mode mode_ = Mode::Off;
    AudioPull pull_;
    uint32_t device_ = 0;
    bool audioSubsystem_ = false;

    std::thread clock_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stop_ = false;
};

}  // namespace backend
