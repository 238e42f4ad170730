// The global volume and mute: the keys that change them, and the default save that keeps them.

#include "SoundFixture.h"

#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxSave.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using flixel::FlxG;

constexpr int kMute = 48, kDown = 189, kUp = 187;

double savedVolume() {
    return FlxG::save.data["volume"].asFloat(-1);
}

TEST_F(SoundGameTest, VolumeKeysStepClampAndUnmute) {
    FlxG::sound.muteKeys = {kMute};
    FlxG::sound.volumeDownKeys = {kDown};
    FlxG::sound.volumeUpKeys = {kUp};

    tap(kMute);
    EXPECT_TRUE(FlxG::sound.muted);
    EXPECT_TRUE(FlxG::save.data["mute"].asBool());
    tap(kMute);
    EXPECT_FALSE(FlxG::sound.muted);

    tap(kMute);
    tap(kDown);
    tap(kDown);
    EXPECT_FALSE(FlxG::sound.muted);  // a volume key unmutes
    EXPECT_DOUBLE_EQ(FlxG::sound.volume, 0.8);
    tap(kUp);
    EXPECT_DOUBLE_EQ(FlxG::sound.volume, 0.9);
    for (int i = 0; i < 3; ++i)
        tap(kUp);
    EXPECT_DOUBLE_EQ(FlxG::sound.volume, 1.0);
    for (int i = 0; i < 12; ++i)
        tap(kDown);
    EXPECT_DOUBLE_EQ(FlxG::sound.volume, 0.0);

    // A key held down acts once, not every frame.
    backend::Event down;
    down.type = backend::EventType::KeyDown;
    down.keyCode = kUp;
    backend().inject(down);
    frames(10);
    EXPECT_DOUBLE_EQ(FlxG::sound.volume, 0.1);
}

// A key change is flushed to disk at once; a change made in code reaches the save's data in the
// next frame and goes to disk with the next flush.
TEST_F(SoundGameTest, VolumeAndMuteReachTheDefaultSave) {
    ASSERT_TRUE(FlxG::save.isBound());
    FlxG::sound.volumeDownKeys = {kDown};
    FlxG::sound.muteKeys = {kMute};
    tap(kDown);
    tap(kMute);
    {
        flixel::util::FlxSave disk;
        ASSERT_TRUE(disk.bind(FlxG::save.name()));
        EXPECT_DOUBLE_EQ(disk.data["volume"].asFloat(-1), 0.9);
        EXPECT_TRUE(disk.data["mute"].asBool(false));
    }

    FlxG::sound.volume = 0.35;
    FlxG::sound.muted = false;
    frames(1);
    EXPECT_DOUBLE_EQ(savedVolume(), 0.35);
    EXPECT_FALSE(FlxG::save.data["mute"].asBool(true));

    // Out-of-range values are held to 0..1 before they are kept.
    FlxG::sound.volume = 3;
    frames(1);
    EXPECT_DOUBLE_EQ(FlxG::sound.volume, 1.0);
    EXPECT_DOUBLE_EQ(savedVolume(), 1.0);
}

// The saved volume and mute are set between frames when the settings load; music or a sound
// started right after must sound at that volume from its first sample, not from the next frame.
TEST_F(SoundGameTest, ASavedVolumeOrMuteHoldsFromTheFirstSample) {
    backend().captureAudio = true;
    const auto firstSamples = [&](const std::string& id, bool asMusic) {
        backend().capturedAudio.clear();
        if (asMusic)
            FlxG::sound.playMusic(id, 1);
        else
            FlxG::sound.play(id, 1);
        frames(3);
        std::vector<float> heard = backend().capturedAudio;
        if (FlxG::sound.music)
            FlxG::sound.music->stop();
        FlxG::sound.destroy(true);
        FlxG::sound.volume = 1;
        FlxG::sound.muted = false;
        frames(2);
        return heard;
    };

    struct Case {
        const char* id;
        bool asMusic;
        double volume;
        bool muted;
        double heard;
    } cases[] = {{kMenuMusicId, true, 0.25, false, 0.25},
                 {kMenuMusicId, true, 1, true, 0},
                 {kCloseId, false, 0.4, false, 0.4},
                 {kCloseId, false, 0.6, true, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " volume " + std::to_string(c.volume) +
                     (c.muted ? " muted" : ""));
        const std::vector<float> full = firstSamples(c.id, c.asMusic);
        ASSERT_GT(*std::max_element(full.begin(), full.end()), 0.01f);
        FlxG::sound.volume = c.volume;
        FlxG::sound.muted = c.muted;
        const std::vector<float> heard = firstSamples(c.id, c.asMusic);
        // A frame's share of samples is rounded, so the two runs may differ by a sample.
        const std::size_t n = std::min(heard.size(), full.size());
        ASSERT_GT(n, 4000u);  // three frames of stereo at 44.1 kHz
        std::size_t wrong = 0, firstWrong = n;
        for (std::size_t i = 0; i < n; ++i) {
            if (std::abs(heard[i] - full[i] * float(c.heard)) > 1e-5f) {
                ++wrong;
                firstWrong = std::min(firstWrong, i);
            }
        }
        EXPECT_EQ(wrong, 0u) << "first at sample " << firstWrong / 2;
    }
}

}  // namespace
