#pragma once
// A headless game with the built asset libraries, for the sound tests: the virtual clock pulls
// the mixer, so every time and every sample is exact and repeatable. The engine's sound state
// (volume, mute, keys, music, list) starts from its defaults in each test, as GameTest resets it.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include "ManifestResources.h"

#include <audio/Mixer.h>
#include <backend/Backend.h>
#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <flixel/sound/FlxSound.h>
#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <gtest/gtest.h>

#include <memory>

// The generated sounds and their exact lengths in frames at 44.1 kHz.
inline constexpr const char* kCloseId = "assets/sounds/transClose.ogg";  // 0.7 s
inline constexpr std::size_t kCloseFrames = 30870;
inline constexpr const char* kOpenId = "assets/sounds/transOpen.ogg";  // 0.6 s
inline constexpr std::size_t kOpenFrames = 26460;
// Eight bars at 102 beats a minute: 18.8235... s.
inline constexpr const char* kMenuMusicId = "assets/music/menumusic.ogg";
inline constexpr std::size_t kMenuMusicFrames = 830118;

inline constexpr double kFrameMs = 1000.0 / 60.0;
inline constexpr double kSampleMs = 1000.0 / 44100.0;
// One output sample, inclusive (a frame's share of samples is rounded on the virtual clock).
inline constexpr double kOneSampleMs = kSampleMs * 1.001;

inline void loadBuiltLibraries() {
    lime::utils::Assets::setRootPath(BVP_ASSET_ROOT);
    ManifestResources::init();
    for (const char* name : {"default", "shared"})
        ASSERT_NE(lime::utils::Assets::loadLibrary(name), nullptr) << name;
}

class SoundGameTest : public testing_support::GameTest {
protected:
    void SetUp() override {
        loadBuiltLibraries();
        baselineSounds_ = flixel::sound::FlxSound::liveCount();
        game_ = std::make_unique<HeadlessGame>(flixel::FlxGame::factoryOf<flixel::FlxState>());
        game_->frames(1);
    }

    void TearDown() override { game_.reset(); }

    int frames(int n) { return game_->frames(n); }
    backend::HeadlessBackend& backend() { return *game_->backend; }

    // A key pressed in one frame and let go in the next.
    void tap(int keyCode) {
        game_->press(keyCode);
        frames(1);
        game_->release(keyCode);
        frames(1);
    }

    int baselineSounds_ = 0;
    std::unique_ptr<HeadlessGame> game_;
};
