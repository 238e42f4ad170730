#include <flixel/FlxSubState.h>

#include <flixel/FlxCamera.h>

namespace flixel {

// Only passes the request on: the parent keeps this sub-state until its next tryUpdate().
void FlxSubState::close() {
    if (parent_ && parent_->subState.get() == this)
        parent_->closeSubState();
}

void FlxSubState::draw() {
    // An alpha byte of 0 skips the fill. With 0x80000000 the quad gets an alpha multiplier of
    // 128/255, about 0.5, and colour offsets of 0, which darkens what lies below.
    if ((bgColor >> 24) != 0) {
        for (const auto& cam : getCameras()) {
            if (!cam || !cam->visible || !cam->exists)
                continue;
            render::Quad q;
            const float w = float(cam->targetWidth()), h = float(cam->targetHeight());
            q.corners[0] = {0, 0, 0, 0};
            q.corners[1] = {w, 0, 1, 0};
            q.corners[2] = {w, h, 1, 1};
            q.corners[3] = {0, h, 0, 1};
            q.color.alphaMultiplier = float(((bgColor >> 24) & 0xFF) / 255.0);
            q.color.redOffset = float((bgColor >> 16) & 0xFF);
            q.color.greenOffset = float((bgColor >> 8) & 0xFF);
            q.color.blueOffset = float(bgColor & 0xFF);
            q.color.alphaOffset = 255;
            cam->drawQuad(q);
        }
    }
    FlxState::draw();
}

void FlxSubState::destroy() {
    // Dropping the callbacks also releases whatever they captured; resetSubState() has already run
    // closeCallback by then.
    openCallback = nullptr;
    closeCallback = nullptr;
    parent_ = nullptr;
    FlxState::destroy();
}

}  // namespace flixel
