// Decoding: the generated Ogg Vorbis files come back with their exact lengths and with sound in
// them, through the files and through the asset libraries, and bad data is refused cleanly.

#include "SoundFixture.h"
#include "support/GameTest.h"

#include <Log.h>
#include <lime/media/AudioBuffer.h>
#include <lime/utils/Assets.h>
#include <openfl/utils/Assets.h>

#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using lime::media::AudioBuffer;
using LimeAssets = lime::utils::Assets;

struct Generated {
    const char* path;
    std::size_t frames;
};

double rms(const AudioBuffer& b) {
    double sum = 0;
    for (int16_t s : b.samples())
        sum += double(s) * s;
    return std::sqrt(sum / double(std::max<std::size_t>(1, b.samples().size()))) / 32768.0;
}

// Loops are whole bars at their tempo, so their lengths are exact: 8 bars at 120 beats a
// minute, 4 at 90, 4 at 100.
using Decode = testing_support::GameTest;

TEST_F(Decode, GeneratedSoundsHaveTheirExactLengths) {
    for (const Generated& g : {Generated{kCloseId, kCloseFrames}, Generated{kOpenId, kOpenFrames},
                               Generated{kMenuMusicId, kMenuMusicFrames},
                               Generated{"assets/shared/music/brunch.ogg", 470400},
                               Generated{"assets/shared/music/coffee-break.ogg", 423360}}) {
        auto buffer = AudioBuffer::fromFile(std::string(BVP_ASSET_ROOT) + "/" + g.path);
        ASSERT_NE(buffer, nullptr) << g.path;
        EXPECT_EQ(buffer->frames(), g.frames) << g.path;
        EXPECT_EQ(buffer->channels(), 2) << g.path;
        EXPECT_EQ(buffer->sampleRate(), 44100) << g.path;
        EXPECT_EQ(buffer->samples().size(), g.frames * 2) << g.path;
        EXPECT_GT(rms(*buffer), 0.03) << g.path << " is (nearly) silent";
    }
}

TEST_F(Decode, SoundsLoadThroughTheLibrariesAndTheirCaches) {
    loadBuiltLibraries();
    const std::string shared = "shared:assets/shared/music/brunch.ogg";
    EXPECT_TRUE(LimeAssets::exists(shared, lime::utils::AssetType::SOUND));  // listed as MUSIC

    auto uncached = LimeAssets::getAudioBuffer(shared, false);
    ASSERT_NE(uncached, nullptr);
    EXPECT_EQ(uncached->frames(), 470400u);
    EXPECT_TRUE(LimeAssets::cache.audio.empty());
    auto cached = LimeAssets::getAudioBuffer(shared);
    EXPECT_EQ(LimeAssets::getAudioBuffer(shared), cached);
    EXPECT_NE(cached, uncached);
    LimeAssets::cache.clear("shared:");
    EXPECT_NE(LimeAssets::getAudioBuffer(shared), cached);

    auto sound = openfl::utils::Assets::getSound(kOpenId);
    ASSERT_NE(sound, nullptr);
    EXPECT_NEAR(sound->length(), 600, 1e-9);
    EXPECT_TRUE(openfl::utils::Assets::cache.hasSound(kOpenId));
    EXPECT_EQ(openfl::utils::Assets::getMusic(kOpenId), sound);
    openfl::utils::Assets::cache.clear("assets/sounds");
    EXPECT_FALSE(openfl::utils::Assets::cache.hasSound(kOpenId));
}

TEST_F(Decode, BadDataIsRefusedWithALogLine) {
    haxe::Log::Capture log;
    const std::vector<uint8_t> junk(4000, 0x5A);
    EXPECT_EQ(AudioBuffer::fromBytes(junk), nullptr);
    EXPECT_EQ(AudioBuffer::fromBytes(nullptr, 0), nullptr);
    EXPECT_EQ(AudioBuffer::fromFile("/nonexistent/x.ogg"), nullptr);
    EXPECT_EQ(log.lines().size(), 3u);

    // A real file cut short still decodes what it holds, without a fault.
    auto whole = AudioBuffer::fromFile(std::string(BVP_ASSET_ROOT) + "/" + kMenuMusicId);
    ASSERT_NE(whole, nullptr);
    std::ifstream in(std::string(BVP_ASSET_ROOT) + "/" + kMenuMusicId, std::ios::binary);
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
    bytes.resize(bytes.size() / 2);
    std::string error;
    auto half = AudioBuffer::decode(bytes.data(), bytes.size(), &error);
    if (half)
        EXPECT_LT(half->frames(), whole->frames());
    else
        EXPECT_FALSE(error.empty());

    // Through the library, a file that is not a sound.
    loadBuiltLibraries();
    log.clear();
    EXPECT_EQ(LimeAssets::getAudioBuffer("assets/images/standin.png"), nullptr);
    EXPECT_EQ(LimeAssets::getAudioBuffer("assets/sounds/none.ogg"), nullptr);
    EXPECT_EQ(log.lines().size(), 2u);
}

}  // namespace
