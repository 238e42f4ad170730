// The title music is the intro's clock: eight bars at 102 beats a minute, and it stays clear
// of full scale, so played at full volume it does not clip.

#include "Paths.h"
#include "support/BuiltAssetsTest.h"

#include <lime/media/AudioBuffer.h>
#include <openfl/media/Sound.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using TitleMusic = testing_support::BuiltAssetsTest;

TEST_F(TitleMusic, EightBarsAt102BpmWellUnderFullScale) {
    const auto music = Paths::musicSound("menumusic");
    ASSERT_TRUE(music && music->buffer());
    EXPECT_NEAR(music->length(), 8 * 4 * 60000.0 / 102, 5);
    int peak = 0;
    for (int16_t sample : music->buffer()->samples())
        peak = std::max(peak, std::abs(int(sample)));
    EXPECT_LT(peak / 32768.0, 0.9);
    EXPECT_GT(peak / 32768.0, 0.3) << "not silent either";
}

}  // namespace
