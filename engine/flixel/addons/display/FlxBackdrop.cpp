/*
 * Draws one sprite frame as many times as a camera's view needs. For each camera, tilingFor()
 * works out the first copy, the step and the counts, and draw() then moves the sprite to each copy
 * in turn and lets buildQuad() place it. The position is thus borrowed during drawing and put back
 * after each camera.
 */
#include "FlxBackdrop.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <openfl/display/BitmapData.h>

#include <cmath>

namespace flixel::addons::display {

FlxBackdrop::FlxBackdrop(const std::string& graphicKey, util::FlxAxes axes, double spacingX,
                         double spacingY)
    : repeatAxes(axes), spacing(spacingX, spacingY) {
    if (!graphicKey.empty())
        loadGraphic(graphicKey);
}

FlxBackdrop::FlxBackdrop(std::shared_ptr<graphics::FlxGraphic> source, util::FlxAxes axes,
                         double spacingX, double spacingY)
    : repeatAxes(axes), spacing(spacingX, spacingY) {
    if (source)
        loadGraphic(std::move(source));
}

namespace {

// Along one axis: the first copy at or before the view's start, and how many reach its end.
void cover(double position, double step, double viewStart, double viewEnd, double& start,
           int& count) {
    // A step of 0 or less cannot tile and would break the divisions below, so one copy stays at
    // its own position.
    if (step <= 0) {
        start = position;
        count = 1;
        return;
    }
    // Steps by whole copies, so the pattern keeps its phase. With position 30, step 100 and a view
    // of 0 to 640, start is 30 - 1 * 100 = -70 and count is ceil(710 / 100) = 8.
    start = position - std::ceil((position - viewStart) / step) * step;
    count = int(std::ceil((viewEnd - start) / step));
    if (count < 1)
        count = 1;
}

}  // namespace

FlxBackdrop::Tiling FlxBackdrop::tilingFor(const FlxCamera& cam) const {
    const math::FlxPoint screen = getScreenPosition(&cam);
    // The part of the view the camera shows, in view pixels, zoom taken into account.
    const double zoom = cam.zoom > 0 ? cam.zoom : 1;
    // The view shrinks about its centre as zoom grows: 640 wide at zoom 2 gives halfW 160, so 160
    // to 480 is covered.
    const double halfW = cam.width * 0.5 / zoom, halfH = cam.height * 0.5 / zoom;
    // An axis that does not repeat keeps these defaults: one copy at the sprite's own screen
    // position.
    Tiling t{screen.x, screen.y, 0, 0, 1, 1};
    // The absolute scale keeps the step positive for a sprite mirrored by a negative scale.
    t.stepX = frameWidth * std::abs(scale.x) + spacing.x;
    t.stepY = frameHeight * std::abs(scale.y) + spacing.y;
    if (util::hasX(repeatAxes))
        cover(screen.x, t.stepX, cam.width * 0.5 - halfW, cam.width * 0.5 + halfW, t.startX,
              t.countX);
    if (util::hasY(repeatAxes))
        cover(screen.y, t.stepY, cam.height * 0.5 - halfH, cam.height * 0.5 + halfH, t.startY,
              t.countY);
    return t;
}

void FlxBackdrop::draw() {
    if (alpha <= 0 || !frame || !graphic || !graphic->bitmap)
        return;
    auto* renderer = FlxG::renderer();
    if (!renderer)
        return;
    const render::Texture* texture = openfl::display::textureFor(*graphic->bitmap, *renderer);
    if (!texture)
        return;
    const double homeX = x, homeY = y;
    render::Quad q;
    for (const auto& cam : getCameras()) {
        if (!cam || !cam->visible || !cam->exists)
            continue;
        const Tiling t = tilingFor(*cam);
        const math::FlxPoint screen = getScreenPosition(cam.get());
        for (int j = 0; j < t.countY; ++j)
            for (int i = 0; i < t.countX; ++i) {
                // Shifting the position by the copy's distance from the original places it.
                x = homeX + (t.startX + i * t.stepX - screen.x);
                y = homeY + (t.startY + j * t.stepY - screen.y);
                if (buildQuad(*cam, texture, q))
                    cam->drawQuad(q);
            }
        // Restored before the next camera, whose tiling starts from the real position.
        x = homeX;
        y = homeY;
    }
}

}  // namespace flixel::addons::display
