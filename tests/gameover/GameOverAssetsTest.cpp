// What the game-over screen plays and shows, as generated: the death sound, the loops and the
// end stings, and the dead characters' three animations.

#include "Hero.h"
#include "Paths.h"
#include "support/BuiltAssetsTest.h"

#include <flixel/animation/FlxAnimation.h>
#include <lime/media/AudioBuffer.h>
#include <lime/utils/Assets.h>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

namespace {

using GameOverAssetsTest = testing_support::BuiltAssetsTest;

std::shared_ptr<lime::media::AudioBuffer> decoded(const std::string& folder,
                                                  const std::string& key) {
    const std::string id =
        Paths::getPath(folder + "/" + key + ".ogg", openfl::utils::AssetType::SOUND, std::nullopt);
    return lime::utils::Assets::getAudioBuffer(id, false);
}

// Root mean square of frames [from, from + count) of both channels, as a share of full scale.
double rms(const lime::media::AudioBuffer& audio, std::size_t from, std::size_t count) {
    double sum = 0;
    const auto& s = audio.samples();
    const std::size_t channels = std::size_t(audio.channels());
    for (std::size_t i = from * channels; i < (from + count) * channels; ++i)
        sum += double(s[i]) * s[i];
    return std::sqrt(sum / double(count * channels)) / 32768.0;
}

TEST_F(GameOverAssetsTest, TheLoopsJoinOnTheBeatAndTheStingsAreHeard) {
    const struct {
        const char* folder;
        const char* key;
        bool loops;
    } tracks[] = {{"music", "gameOver", true},
                  {"music", "pelmoDeath", true},
                  {"music", "gameOverEnd", false},
                  {"music", "pelmoRetry", false},
                  {"sounds", "brk_loss_sfx", false}};
    for (const auto& t : tracks) {
        SCOPED_TRACE(t.key);
        const auto audio = decoded(t.folder, t.key);
        ASSERT_NE(audio, nullptr);
        const std::size_t frames = audio->frames();
        const std::size_t window = std::size_t(audio->sampleRate()) / 20;  // 50 ms
        ASSERT_GT(frames, 10 * window);
        EXPECT_GT(rms(*audio, 0, frames), 0.02) << "heard";
        if (!t.loops)
            continue;
        // The screen counts 100 beats a minute: a whole number of bars, to the sample.
        const double bar = audio->sampleRate() * 4 * 60.0 / 100;
        const double bars = double(frames) / bar;
        EXPECT_NEAR(bars, std::round(bars), 1.0 / bar);
        // Sound runs on across the join: neither side is silent, and the last sample pair
        // leads into the first without a click.
        EXPECT_GT(rms(*audio, frames - window, window), 0.005);
        EXPECT_GT(rms(*audio, 0, window), 0.005);
        const auto& s = audio->samples();
        for (std::size_t ch = 0; ch < 2; ++ch)
            EXPECT_LT(std::abs(s[(frames - 1) * 2 + ch] - s[ch]), 0.05 * 32768) << "channel " << ch;
    }
}

TEST_F(GameOverAssetsTest, TheDeadCharactersStayPutAcrossTheirThreeAnimations) {
    for (const char* name : {"pogo_death", "hero-dead"}) {
        SCOPED_TRACE(name);
        Hero dead(0, 0, name);
        ASSERT_EQ(dead.curCharacter, name);
        const auto first = dead.animation.getByName("firstDeath");
        ASSERT_NE(first, nullptr);
        EXPECT_GE(first->numFrames(), 13) << "the camera starts following at frame 12";
        EXPECT_FALSE(first->looped);
        ASSERT_NE(dead.animation.getByName("deathLoop"), nullptr);
        EXPECT_TRUE(dead.animation.getByName("deathLoop")->looped);
        ASSERT_NE(dead.animation.getByName("deathConfirm"), nullptr);

        // Every frame keeps the full frame size and the three poses share one offset, so the
        // figure's feet stay on the same spot as the poses change.
        int width = -1, height = -1;
        for (const char* anim : {"firstDeath", "deathLoop", "deathConfirm"}) {
            dead.playAnim(anim, true);
            EXPECT_EQ(dead.offset.x, dead.animOffsets.at("firstDeath")[0]) << anim;
            EXPECT_EQ(dead.offset.y, dead.animOffsets.at("firstDeath")[1]) << anim;
            for (int i = 0; i < dead.animation.curAnim->numFrames(); ++i) {
                dead.animation.curAnim->setCurFrame(i);
                if (width < 0) {
                    width = dead.frameWidth;
                    height = dead.frameHeight;
                }
                EXPECT_EQ(dead.frameWidth, width) << anim << " frame " << i;
                EXPECT_EQ(dead.frameHeight, height) << anim << " frame " << i;
            }
        }
    }
}

}  // namespace
