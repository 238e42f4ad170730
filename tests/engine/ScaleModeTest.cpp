// Fitting the game area into windows of other shapes.

#include <flixel/system/scaleModes/RatioScaleMode.h>

#include <gtest/gtest.h>

namespace {

TEST(ScaleModeTest, RatioKeepsTheAspectAndCentresTheGame) {
    // The smaller of w / 1280 and h / 720 is the scale. For 1000 x 1000 that is 0.78125, which
    // makes the game 1000 wide and 562.5 high, cut to 562, and leaves (1000 - 562) / 2 = 219 above
    // it.
    struct Case {
        int w, h;
        double gw, gh, scale, ox, oy;
    } cases[] = {
        {1280, 720, 1280, 720, 1, 0, 0},   {1920, 1080, 1920, 1080, 1.5, 0, 0},
        {640, 360, 640, 360, 0.5, 0, 0},   {1280, 1000, 1280, 720, 1, 0, 140},
        {2000, 720, 1280, 720, 1, 360, 0}, {1000, 1000, 1000, 562, 1000.0 / 1280, 0, 219},
    };
    for (const auto& c : cases) {
        flixel::system::scaleModes::RatioScaleMode mode;
        mode.onMeasure(c.w, c.h, 1280, 720);
        EXPECT_EQ(mode.gameSize.x, c.gw) << c.w << "x" << c.h;
        EXPECT_EQ(mode.gameSize.y, c.gh) << c.w << "x" << c.h;
        EXPECT_DOUBLE_EQ(mode.scale.x, c.scale) << c.w << "x" << c.h;
        EXPECT_EQ(mode.offset.x, c.ox) << c.w << "x" << c.h;
        EXPECT_EQ(mode.offset.y, c.oy) << c.w << "x" << c.h;
        // The way back: the offset comes off and the scale is divided out, so x must be 10.
        const auto back = mode.windowToGame(c.ox + 10 * c.scale, c.oy);
        EXPECT_NEAR(back.x, 10, 1e-9);
    }
}

}  // namespace
