// The health sign: the frame a health value shows, its bounds, and down scroll.

#include "support/CharacterFixture.h"

#include "HealthSign.h"

#include <gtest/gtest.h>

namespace {

using character_test::numbered;
using character_test::operator+;

// Shows a health value as one frame of an 11-frame sheet and checks that the sign never animates
// by itself. Two frames of another prefix stand first in the sheet, so the sign's frame 0 is the
// sheet's frame 2 and a choice by sheet position would fail.
class HealthSignTest : public CharacterFixture {
protected:
    void SetUp() override {
        CharacterFixture::SetUp();
        addSheet("bar_up", numbered("other", 2) + numbered("up_bar", 11));
    }
};

TEST_F(HealthSignTest, StartsFrozenOnFrameFive) {
    HealthSign sign(10, 20);
    ASSERT_NE(sign.animation.curAnim, nullptr);
    EXPECT_EQ(sign.animation.name(), "signal");
    EXPECT_EQ(sign.animation.curAnim->numFrames(), 11);
    EXPECT_EQ(sign.animation.curAnim->curFrame(), 5);
    // Two seconds of updates, in which a running animation would have moved on.
    for (int i = 0; i < 120; ++i)
        sign.update(1.0 / 60);
    EXPECT_EQ(sign.animation.curAnim->curFrame(), 5);
    EXPECT_EQ(sign.animation.frameName(), "up_bar0005");
}

// The frame is the value in fifths, cut and kept within 0 to 10: 0.39 * 5 = 1.95 gives 1, 1.99 * 5
// = 9.95 gives 9. The limit must hold before the conversion to int, since 1e12 fits in none of 32
// bits.
TEST_F(HealthSignTest, SignalShowsTheTruncatedFifthsWithinTheFrames) {
    HealthSign sign(0, 0);
    const std::pair<double, int> cases[] = {{1, 5},  {2, 10},    {0.39, 1}, {0.19, 0},
                                            {0, 0},  {1.99, 9},  {3, 10},   {-0.1, 0},
                                            {-1, 0}, {1e12, 10}, {0.2, 1}};
    for (const auto& [value, frame] : cases) {
        sign.signal(value);
        EXPECT_EQ(sign.animation.curAnim->curFrame(), frame) << value;
    }
}

TEST_F(HealthSignTest, DownScrollTurnsItUpsideDown) {
    EXPECT_FALSE(HealthSign(0, 0).animation.curAnim->flipY);
    // Read while the sign is built, so only signs made after this line are turned.
    ClientPrefs::downScroll = true;
    HealthSign flipped(0, 0);
    EXPECT_TRUE(flipped.animation.curAnim->flipY);
    EXPECT_FALSE(flipped.animation.curAnim->flipX);
}

}  // namespace
