// The real backend's audio output: the device when SDL can open one, else the steady clock.

#include <backend/SdlAudio.h>
#include "support/GameTest.h"

#include <gtest/gtest.h>

#include <ostream>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

namespace {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (had_) {
            setenv(name_, old_.c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

void waitForFrames(const std::atomic<long>& frames, long atLeast) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (frames.load() < atLeast && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

struct AudioCase {
    const char* driver;
    backend::SdlAudio::Mode mode;
};

void PrintTo(const AudioCase& c, std::ostream* os) {
    *os << "SDL_AUDIODRIVER=" << c.driver;
}

class SdlAudioTest : public testing_support::GameTest,
                     public ::testing::WithParamInterface<AudioCase> {};

// With no usable device the clock pulls in real time, never faster: after `wall` seconds no
// more than wall * rate frames (plus one block) have been asked for. Closing stops the pulls.
TEST_P(SdlAudioTest, PullsStereoFramesUntilClosed) {
    ScopedEnv driver("SDL_AUDIODRIVER", GetParam().driver);
    std::atomic<long> frames{0};
    backend::SdlAudio audio;
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(audio.open(44100,
                         [&](float* samples, int count) {
                             samples[0] = samples[2 * count - 1] =
                                 0.5f;  // the whole interleaved block is ours
                             frames += count;
                         }),
              44100);
    EXPECT_EQ(audio.mode(), GetParam().mode);
    waitForFrames(frames, 3 * backend::SdlAudio::kBlockFrames);
    EXPECT_GE(frames.load(), 3 * backend::SdlAudio::kBlockFrames);
    if (GetParam().mode == backend::SdlAudio::Mode::Clock) {
        const double wall =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        EXPECT_LE(frames.load(), long(wall * 44100) + backend::SdlAudio::kBlockFrames);
    }
    audio.close();
    EXPECT_EQ(audio.mode(), backend::SdlAudio::Mode::Off);
    const long afterClose = frames.load();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(frames.load(), afterClose);
}

INSTANTIATE_TEST_SUITE_P(Drivers, SdlAudioTest,
                         ::testing::Values(AudioCase{"no-such-driver",
                                                     backend::SdlAudio::Mode::Clock},
                                           AudioCase{"dummy", backend::SdlAudio::Mode::Device}),
                         [](const auto& info) {
                             return info.param.mode == backend::SdlAudio::Mode::Clock
                                        ? std::string("NoDeviceUsesTheClock")
                                        : std::string("DummyDevice");
                         });

}  // namespace
