// Nine-slice scaling: corners copied, edges stretched along their length, the middle both
// ways, and corners shrunk in proportion when the target is smaller than they are.

#include <flixel/ui/NineSlice.h>

#include <gtest/gtest.h>

using openfl::display::BitmapData;

namespace {

// A 5 x 5 skin, grid [2, 1, 3, 4]: two-pixel left and right columns around a one-pixel middle,
// one-pixel top and bottom rows around a three-pixel middle. Each of its nine parts has its
// own colour.
BitmapData skin() {
    BitmapData bitmap(5, 5);
    auto part = [](int x, int y) {
        const int column = x < 2 ? 0 : x < 3 ? 1 : 2;
        const int row = y < 1 ? 0 : y < 4 ? 1 : 2;
        return 0xFF000000u | uint32_t(row * 3 + column + 1);
    };
    for (int y = 0; y < 5; ++y)
        for (int x = 0; x < 5; ++x)
            bitmap.setPixel32(x, y, part(x, y));
    return bitmap;
}

TEST(NineSliceTest, CornersStayEdgesStretchAndSmallTargetsShrinkTheCorners) {
    const BitmapData source = skin();
    struct Case {
        int width, height;
        // The part (1..9, row by row) expected at each probe.
        std::vector<std::tuple<int, int, uint32_t>> probes;
    };
    const Case cases[] = {
        {12,
         9,
         {{0, 0, 1},
          {1, 0, 1},
          {2, 0, 2},
          {9, 0, 2},
          {10, 0, 3},
          {11, 0, 3},  // top row
          {0, 1, 4},
          {1, 7, 4},
          {6, 4, 5},
          {11, 7, 6},  // middle band
          {0, 8, 7},
          {6, 8, 8},
          {11, 8, 9}}},                             // bottom row
        {5, 5, {{0, 0, 1}, {2, 2, 5}, {4, 4, 9}}},  // its own size
        {2, 1, {{0, 0, 1}, {1, 0, 3}}},  // smaller than its corners: each keeps its share
    };
    for (const Case& c : cases) {
        auto out = flixel::ui::sliceBitmap(source, {0, 0, 5, 5}, {2, 1, 3, 4}, c.width, c.height);
        ASSERT_EQ(out->width(), c.width);
        ASSERT_EQ(out->height(), c.height);
        for (const auto& [x, y, part] : c.probes)
            EXPECT_EQ(out->getPixel32(x, y) & 0xFF, part)
                << c.width << "x" << c.height << " at " << x << "," << y;
    }
}

TEST(NineSliceTest, AFrameOfASheetIsSlicedAlone) {
    // Two 5 x 5 frames side by side; the second is all one colour.
    BitmapData sheet(10, 5, true, 0xFF000001);
    sheet.fillRect({5, 0, 5, 5}, 0xFF0000AA);
    auto out = flixel::ui::sliceBitmap(sheet, {5, 0, 5, 5}, {2, 1, 3, 4}, 20, 20);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x)
            ASSERT_EQ(out->getPixel32(x, y), 0xFF0000AAu) << x << "," << y;
}

}  // namespace
