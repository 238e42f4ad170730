#include <backend/SdlAudio.h>

#include <Log.h>

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <set>
#include <vector>

namespace backend {

namespace {

// Outputs still running when the process exits are stopped before static objects (the mixer
// among them) are destroyed, so no pull reaches a dead mixer and no thread is left joinable.
std::mutex& liveMutex() {
    static std::mutex m;
    return m;
}
std::set<SdlAudio*>& live() {
    static std::set<SdlAudio*> outputs;
    return outputs;
}
void stopLiveOutputsAtExit() {
    std::set<SdlAudio*> outputs;
    {
        std::lock_guard<std::mutex> lock(liveMutex());
        outputs = live();
    }
    for (SdlAudio* output : outputs)
        output->close();
}
void registerLive(SdlAudio* output) {
    static const bool hooked = [] {
        std::atexit(stopLiveOutputsAtExit);
        return true;
    }();
    (void)hooked;
    std::lock_guard<std::mutex> lock(liveMutex());
    live().insert(output);
}
void unregisterLive(SdlAudio* output) {
    std::lock_guard<std::mutex> lock(liveMutex());
    live().erase(output);
}

}  // namespace

SdlAudio::~SdlAudio() {
    close();
}

void SdlAudio::pullInto(float* samples, int frames) {
    std::memset(samples, 0, sizeof(float) * 2 * std::size_t(frames));
    try {
        pull_(samples, frames);
    } catch (...) {
        // An audio thread must not throw; a failing mixer gives silence for this block.
        std::memset(samples, 0, sizeof(float) * 2 * std::size_t(frames));
    }
}

void SdlAudio::deviceCallback(void* self, uint8_t* stream, int length) {
    const int frames = length / int(2 * sizeof(float));
    static_cast<SdlAudio*>(self)->pullInto(reinterpret_cast<float*>(stream), frames);
}

int SdlAudio::open(int sampleRate, AudioPull pull) {
    close();
    if (sampleRate <= 0 || !pull)
        return 0;
    pull_ = std::move(pull);

    if (!audioSubsystem_ && SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
        audioSubsystem_ = true;
    if (audioSubsystem_) {
        SDL_AudioSpec want{};
        want.freq = sampleRate;
        want.format = AUDIO_F32SYS;
        want.channels = 2;
        want.samples = kBlockFrames;
        want.callback = &SdlAudio::deviceCallback;
        want.userdata = this;
        SDL_AudioSpec have{};
        // No changes allowed: SDL converts to whatever the device takes.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    }
    if (device_ != 0) {
        mode_ = Mode::Device;
        registerLive(this);
        SDL_PauseAudioDevice(device_, 0);
        return sampleRate;
    }

    TRACE(std::string("No audio device (") + SDL_GetError() +
          "): mixing on the steady clock without output");
    if (audioSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem_ = false;
    }
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = false;
    }
    mode_ = Mode::Clock;
    registerLive(this);
    clock_ = std::thread([this, sampleRate] { runClock(sampleRate); });
    return sampleRate;
}

void SdlAudio::runClock(int sampleRate) {
    using clock = std::chrono::steady_clock;
    std::vector<float> block(std::size_t(kBlockFrames) * 2);
    const auto start = clock::now();
    int64_t pulled = 0;
    std::unique_lock<std::mutex> lock(mutex_);
    while (!stop_) {
        const double seconds = std::chrono::duration<double>(clock::now() - start).count();
        const int64_t due = int64_t(seconds * sampleRate);
        // A device that stalls does not play the missed time later; neither do we.
        if (due - pulled > sampleRate / 4)
            pulled = due - kBlockFrames;
        while (!stop_ && pulled + kBlockFrames <= due) {
            lock.unlock();
            pullInto(block.data(), kBlockFrames);
            lock.lock();
            pulled += kBlockFrames;
        }
        const double wait = double(pulled + kBlockFrames - due) / sampleRate;
        wake_.wait_for(lock, std::chrono::duration<double>(std::clamp(wait, 0.001, 0.05)),
                       [this] { return stop_; });
    }
}

void SdlAudio::close() {
    if (mode_ == Mode::Device) {
        SDL_CloseAudioDevice(device_);  // waits for a callback in progress
        device_ = 0;
    } else if (mode_ == Mode::Clock) {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            stop_ = true;
        }
        wake_.notify_all();
        if (clock_.joinable()) {
            if (clock_.get_id() == std::this_thread::get_id()) {
                clock_.detach();  // closed from its own pull: it ends after this block
            } else {
                clock_.join();
            }
        }
    }
    if (mode_ != Mode::Off)
        unregisterLive(this);
    mode_ = Mode::Off;
    if (audioSubsystem_) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        audioSubsystem_ = false;
    }
}

}  // namespace backend
