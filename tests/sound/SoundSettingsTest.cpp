// The global volume and mute: the keys that change them, and the default save that keeps them.

#include "SoundFixture.h"

#include <flixel/system/frontEnds/SoundFrontEnd.h>
#include <flixel/util/FlxSave.h>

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

}  // namespace
