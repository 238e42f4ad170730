#pragma once
// One frame of a running game drawn twice, with the cameras straight onto the window and through
// their canvases, and the two pictures compared.

#include "support/HeadlessGame.h"

#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <openfl/display/Stage.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace camera_drawing {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint32_t> argb;
};

// One frame of the stage as the application draws it, read back.
inline Picture drawFrame(render::Renderer& renderer, openfl::display::Stage& stage,
                         bool throughCanvases) {
    flixel::FlxCamera::forceCanvas = throughCanvases;
    renderer.beginFrame(stage.stageWidth, stage.stageHeight);
    renderer.setTarget(nullptr);
    renderer.setClip({});
    renderer.clear(0xFF000000u | (stage.color & 0xFFFFFFu));
    stage.render(renderer, openfl::display::DrawContext{});
    renderer.endFrame();
    flixel::FlxCamera::forceCanvas = false;
    Picture p;
    EXPECT_TRUE(renderer.readPixels(nullptr, p.width, p.height, p.argb));
    return p;
}
inline Picture drawFrame(HeadlessGame& game, bool throughCanvases) {
    return drawFrame(game.backend->renderer(), *game.game->stage, throughCanvases);
}

inline int channelGap(uint32_t a, uint32_t b) {
    int gap = 0;
    for (int shift = 0; shift < 32; shift += 8)
        gap = std::max(gap, std::abs(int((a >> shift) & 0xFF) - int((b >> shift) & 0xFF)));
    return gap;
}

// The largest gap of any channel between the two ways, and how many pixels are off by more
// than one unit.
struct Comparison {
    int worst = 0, offByMore = 0;
    std::size_t pixels = 0;
};

inline Comparison compareWays(render::Renderer& renderer, openfl::display::Stage& stage,
                              Picture* canvasPicture = nullptr) {
    const Picture direct = drawFrame(renderer, stage, false);
    const Picture canvas = drawFrame(renderer, stage, true);
    Comparison c;
    c.pixels = direct.argb.size();
    EXPECT_EQ(direct.argb.size(), canvas.argb.size());
    for (size_t i = 0; i < std::min(direct.argb.size(), canvas.argb.size()); ++i) {
        const int gap = channelGap(direct.argb[i], canvas.argb[i]);
        c.worst = std::max(c.worst, gap);
        c.offByMore += gap > 1;
    }
    if (canvasPicture)
        *canvasPicture = canvas;
    return c;
}
inline Comparison compareWays(HeadlessGame& game, Picture* canvasPicture = nullptr) {
    return compareWays(game.backend->renderer(), *game.game->stage, canvasPicture);
}

}  // namespace camera_drawing
