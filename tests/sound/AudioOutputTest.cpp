// The mixer through SDL's real audio path: with the "disk" driver the device writes what it
// pulls to a file, and a playing sound must come out as sound, not silence.

#include "SoundFixture.h"

#include <audio/Mixer.h>
#include <backend/SdlAudio.h>
#include <lime/media/AudioBuffer.h>

#include <unistd.h>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace {

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name) {
        if (const char* old = std::getenv(name)) {
            had_ = true;
            old_ = old;
        }
        setenv(name, value.c_str(), 1);
    }
    ~ScopedEnv() {
        if (had_)
            setenv(name_, old_.c_str(), 1);
        else
            unsetenv(name_);
    }

private:
    const char* name_;
    bool had_ = false;
    std::string old_;
};

TEST(AudioOutput, ThePlayingSoundReachesTheDiskDriver) {
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("bvp-sound-disk-" + std::to_string(::getpid()) + ".raw");
    std::filesystem::remove(file);
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file.string());

    auto buffer =
        lime::media::AudioBuffer::fromFile(std::string(BVP_ASSET_ROOT) + "/" + kMenuMusicId);
    ASSERT_NE(buffer, nullptr);
    audio::Mixer mixer;
    mixer.configure(44100, audio::Mixer::Clock::Interpolated);
    const audio::Mixer::Id id = mixer.create(buffer);
    mixer.play(id, 44100 * 2);  // into the music, past its first beat

    backend::SdlAudio out;
    ASSERT_EQ(out.open(44100, [&](float* samples, int frames) { mixer.pull(samples, frames); }),
              44100);
    if (out.mode() != backend::SdlAudio::Mode::Device) {
        out.close();
        GTEST_SKIP() << "SDL's disk audio driver cannot open here";
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (mixer.framesMixed() < 8 * 1024 && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    out.close();
    EXPECT_GE(mixer.framesMixed(), 8 * 1024);
    EXPECT_GT(mixer.position(id), 44100 * 2);

    // The device took stereo floats as it was asked (no format changes allowed), so the file
    // holds them as they were mixed.
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    ASSERT_GE(bytes.size(), 4096 * sizeof(float));
    const std::size_t count = bytes.size() / sizeof(float);
    const float* samples = reinterpret_cast<const float*>(bytes.data());
    double sum = 0;
    float peak = 0;
    for (std::size_t i = 0; i < count; ++i) {
        sum += double(samples[i]) * samples[i];
        peak = std::max(peak, std::abs(samples[i]));
    }
    EXPECT_GT(std::sqrt(sum / double(count)), 0.01);
    EXPECT_LE(peak, 1.0f);
}

}  // namespace
