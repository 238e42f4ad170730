// The editors' grid overlay: a checker of two colours that reports the whole grid's size but
// keeps one period as its texture and repeats it when drawn.

#include "support/GameTest.h"
#include "support/HeadlessGame.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxState.h>
#include <flixel/addons/display/FlxGridOverlay.h>
#include <openfl/display/BitmapData.h>

#include <memory>
#include <vector>

using flixel::FlxG;
using flixel::addons::display::FlxGridOverlay;

namespace {

constexpr uint32_t kLight = 0xFFE7E6E6, kDark = 0xFFD9D5D5, kBack = 0xFF000000;

class GridState : public flixel::FlxState {
public:
    void create() override {
        // The background differs from both cell colours, so a pixel the grid leaves uncovered can
        // be told from a cell.
        FlxG::camera->bgColor = kBack;
        // 3 x 7 cells of 10 pixels, then cut 5 pixels into the eighth row.
        add(FlxGridOverlay::create(10, 10, 30, 75));
    }
};

using GridOverlayTest = testing_support::GameTest;

}  // namespace

TEST_F(GridOverlayTest, ATallGridKeepsOnePeriodAsItsTexture) {
    // The height is that of a 6-beat section at zoom 24: 24 steps * 24 * 40 = 23040 pixels. The
    // checker repeats after two rows, so 80 pixels of texture are enough.
    const auto grid = FlxGridOverlay::create(40, 40, 360, 40 * 16 * 24 * 6 / 4);
    EXPECT_DOUBLE_EQ(grid->width, 360);
    EXPECT_DOUBLE_EQ(grid->height, 23040);
    ASSERT_NE(grid->pixels(), nullptr);
    EXPECT_EQ(grid->pixels()->height(), 80);
    // A cell is light when its column plus its row is even: (320, 0) is column 8, row 0. The
    // texture's last pixel, (359, 79), is column 8, row 1, and so dark.
    const std::pair<int, int> light[] = {{0, 0}, {39, 39}, {80, 0}, {40, 40}, {320, 0}};
    const std::pair<int, int> dark[] = {{40, 0}, {0, 40}, {79, 39}, {359, 79}};
    for (const auto& [x, y] : light)
        EXPECT_EQ(grid->pixels()->getPixel32(x, y), kLight) << x << "," << y;
    for (const auto& [x, y] : dark)
        EXPECT_EQ(grid->pixels()->getPixel32(x, y), kDark) << x << "," << y;
}

TEST_F(GridOverlayTest, TheDrawnGridRepeatsItsPeriodDownToItsHeight) {
    HeadlessGame game([] { return std::make_shared<GridState>(); }, 1280, 720,
                      backend::HeadlessDrawing::Offscreen);
    game.frames(1);
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(game.backend->renderer().readPixels(nullptr, w, h, px));
    auto at = [&](int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; };
    for (int row = 0; row < 8; ++row) {
        const int y = row * 10 + 2;
        EXPECT_EQ(at(5, y), row % 2 == 0 ? kLight : kDark) << "row " << row;
        EXPECT_EQ(at(15, y), row % 2 == 0 ? kDark : kLight) << "row " << row;
    }
    // Row 7 is cut to y 70 to 74, so 74 is its last line and 75 the first below the grid, just as
    // x 30 is the first column of pixels to its right.
    EXPECT_EQ(at(5, 74), kDark);
    EXPECT_EQ(at(5, 75), kBack);
    EXPECT_EQ(at(30, 5), kBack);
}

TEST_F(GridOverlayTest, AGridMillionsOfPixelsTallDrawsTheRowsTheCameraShows) {
    HeadlessGame game(
        [] {
            struct Tall : flixel::FlxState {
                void create() override {
                    FlxG::camera->bgColor = kBack;
                    // This height still fits a 32-bit int, whose limit is 2147483647.
                    add(FlxGridOverlay::create(10, 10, 30, 2000000000));
                    FlxG::camera->scroll.y = 1000005;  // 5 pixels into row 100000
                }
            };
            return std::make_shared<Tall>();
        },
        1280, 720, backend::HeadlessDrawing::Offscreen);
    game.frames(1);
    int w = 0, h = 0;
    std::vector<uint32_t> px;
    ASSERT_TRUE(game.backend->renderer().readPixels(nullptr, w, h, px));
    auto at = [&](int x, int y) { return px[size_t(y) * size_t(w) + size_t(x)]; };
    // Screen y 2 is 1000007 in the grid, in row 100000, which is even and so light in column 0; y
    // 8 is 1000013, in the next row, and dark. Because 100000 is even, the last check can leave it
    // out: (715 + 5) / 10 = 72, light.
    EXPECT_EQ(at(5, 2), kLight);
    EXPECT_EQ(at(5, 8), kDark);
    EXPECT_EQ(at(15, 8), kLight);
    EXPECT_EQ(at(5, 715), (715 + 5) / 10 % 2 == 0 ? kLight : kDark);
}
