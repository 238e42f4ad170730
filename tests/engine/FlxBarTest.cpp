// The bar: a value between a minimum and a maximum drawn as a filled share of its width, in
// whole divisions, from either side, in its two colours.

#include "support/GameTest.h"

#include <Log.h>
#include <flixel/ui/FlxBar.h>
#include <openfl/display/BitmapData.h>

#include <gtest/gtest.h>

namespace {

using flixel::ui::FlxBar;
using flixel::ui::FlxBarFillDirection;

class FlxBarTest : public testing_support::GameTest {};

constexpr uint32_t kEmpty = 0xFF112233, kFill = 0xFFAABBCC;

TEST_F(FlxBarTest, TheFilledShareGrowsFromItsSideInWholeDivisions) {
    struct Case {
        FlxBarFillDirection direction;
        int divisions;
        double value;
        int filled;  // pixels of the 100-pixel bar
    };
    // With 4 divisions, 0.7 is 2.8 steps; the part step is dropped, so 2 * 25 = 50 pixels are
    // filled.
    const Case cases[] = {
        {FlxBarFillDirection::LEFT_TO_RIGHT, 100, 0.5, 50},
        {FlxBarFillDirection::RIGHT_TO_LEFT, 100, 0.25, 25},
        {FlxBarFillDirection::LEFT_TO_RIGHT, 4, 0.7, 50},   // 2 of 4 steps
        {FlxBarFillDirection::RIGHT_TO_LEFT, 100, 3, 100},  // clamped to the maximum
        {FlxBarFillDirection::LEFT_TO_RIGHT, 100, -1, 0},   // and the minimum
    };
    for (const Case& c : cases) {
        // With {} in place of a reader, the value comes from setValue below.
        FlxBar bar(0, 0, c.direction, 100, 6, {}, 0, 1);
        bar.numDivisions = c.divisions;
        bar.createFilledBar(kEmpty, kFill);
        bar.setValue(c.value);
        bar.updateBar();
        EXPECT_EQ(bar.filledWidth(), c.filled) << c.value;
        const auto* pixels = bar.pixels();
        ASSERT_NE(pixels, nullptr);
        const bool fromLeft = c.direction == FlxBarFillDirection::LEFT_TO_RIGHT;
        // The samples take in both ends of the bar and the pixels on either side of 25 and 50, so
        // a left-hand fill of 50 that is one pixel off shows. A fill of 25 from the right covers x
        // 75 to 99, so of these only 99 has the fill colour.
        for (int x : {0, 24, 25, 49, 50, 99}) {
            const bool filled = fromLeft ? x < c.filled : x >= 100 - c.filled;
            EXPECT_EQ(pixels->getPixel32(x, 3), filled ? kFill : kEmpty)
                << "value " << c.value << " x " << x;
        }
    }
}

TEST_F(FlxBarTest, AParentReaderIsFollowedOnEveryUpdate) {
    double health = 1;
    // The reader captures the local by reference, so it sees the later change; the local must
    // outlive the bar.
    FlxBar bar(
        0, 0, FlxBarFillDirection::RIGHT_TO_LEFT, 200, 10, [&] { return health; }, 0, 2);
    EXPECT_DOUBLE_EQ(bar.percent(), 50);
    health = 1.5;
    // The share is 1.5 / 2 of 200 pixels, or 150, counted from the right. The fill therefore
    // covers x 50 to 199, which leaves 60 filled and 40 empty.
    bar.update(0.016);
    EXPECT_DOUBLE_EQ(bar.value(), 1.5);
    EXPECT_EQ(bar.filledWidth(), 150);
    EXPECT_EQ(bar.pixels()->getPixel32(60, 5), bar.fillColor());
    EXPECT_EQ(bar.pixels()->getPixel32(40, 5), bar.emptyColor());
}

TEST_F(FlxBarTest, AnEmptyRangeIsRefusedAndTheOldOneKept) {
    FlxBar bar(0, 0, FlxBarFillDirection::LEFT_TO_RIGHT, 100, 10, {}, 0, 10);
    // The capture has to exist before the call, so that the line logged by the refusal lands in
    // it.
    haxe::Log::Capture log;
    bar.setRange(5, 5);
    EXPECT_DOUBLE_EQ(bar.min(), 0);
    EXPECT_DOUBLE_EQ(bar.max(), 10);
    EXPECT_TRUE(log.contains("FlxBar: range"));
}

}  // namespace
