#include "FlxGridOverlay.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <openfl/display/BitmapData.h>

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace flixel::addons::display {

namespace {

// The grid sprite: its texture is one period tall; draw stacks copies down to its height and
// cuts the last one short. Only the copies some camera can show are drawn: a grid may be
// millions of pixels tall.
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
        const auto [first, last] = shownSpan();
        for (int top = first; top < last; top += period_) {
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
    // The tops of the first copy shown and past the last one, whole periods from the grid's top:
    // the rows of the grid that the cameras' views (zoomed about their centres) reach.
    std::pair<int, int> shownSpan() const {
        double viewTop = 0, viewBottom = 0;
        bool any = false;
        for (const auto& camera : cameras.empty() ? FlxCamera::defaultCameras() : cameras) {
            if (!camera || !(camera->zoom > 0))
                continue;
            const double half = camera->height / (2 * camera->zoom);
            const double centre = camera->scroll.y * scrollFactor.y + camera->height / 2.0;
            viewTop = any ? std::min(viewTop, centre - half) : centre - half;
            viewBottom = any ? std::max(viewBottom, centre + half) : centre + half;
            any = true;
        }
        if (!any)
            return {0, 0};
        const double from = std::floor((viewTop - y) / period_) * period_;
        const double to = viewBottom - y + period_;
        const int first = int(std::clamp(from, 0.0, double(gridHeight_)));
        const int last = int(std::clamp(to, 0.0, double(gridHeight_)));
        return {first, last};
    }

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
