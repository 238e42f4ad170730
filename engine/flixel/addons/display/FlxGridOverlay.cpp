#include "FlxGridOverlay.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <openfl/display/BitmapData.h>

#include <algorithm>
#include <vector>

namespace flixel::addons::display {

namespace {

// The grid sprite: its texture is one period tall; draw stacks copies down to its height and
// cuts the last one short.
class GridSprite : public FlxSprite {
public:
    GridSprite(int gridHeight, int periodHeight) : gridHeight_(gridHeight), period_(periodHeight) {}

    void draw() override {
        if (period_ <= 0 || gridHeight_ <= period_) {
            FlxSprite::draw();
            return;
        }
        const double homeY = y;
        const auto savedClip = clipRect;
        for (int top = 0; top < gridHeight_; top += period_) {
            y = homeY + top;
            const int rest = gridHeight_ - top;
            if (rest < period_)
                clipRect = math::FlxRect(0, 0, frameWidth, rest);
            else
                clipRect = savedClip;
            FlxSprite::draw();
        }
        y = homeY;
        clipRect = savedClip;
    }

private:
    int gridHeight_;
    int period_;
};

}  // namespace

std::shared_ptr<FlxSprite> FlxGridOverlay::create(int cellWidth, int cellHeight, int width,
                                                  int height, bool alternate, uint32_t color1,
                                                  uint32_t color2) {
    if (width < 1)
        width = FlxG::width;
    if (height < 1)
        height = FlxG::height;
    cellWidth = std::max(1, cellWidth);
    cellHeight = std::max(1, cellHeight);
    // Two rows of cells make one period of the pattern (one row when rows do not alternate).
    const int period = std::min(height, alternate ? cellHeight * 2 : cellHeight);
    std::vector<uint32_t> pixels(size_t(width) * size_t(period));
    for (int py = 0; py < period; ++py) {
        const int row = py / cellHeight;
        for (int px = 0; px < width; ++px) {
            const int column = px / cellWidth;
            const bool first = alternate ? (row + column) % 2 == 0 : column % 2 == 0;
            pixels[size_t(py) * size_t(width) + size_t(px)] = first ? color1 : color2;
        }
    }
    auto bitmap = std::make_shared<openfl::display::BitmapData>(width, period, std::move(pixels));
    auto sprite = std::make_shared<GridSprite>(height, period);
    sprite->loadGraphic(bitmap, false, 0, 0, true);
    sprite->width = width;
    sprite->height = height;
    return sprite;
}

}  // namespace flixel::addons::display
