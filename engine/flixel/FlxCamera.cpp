/*
 * Collects the quads objects hand in during a frame and turns them into one picture, either on the
 * camera's own canvas (render) or straight onto the current target (renderOnto); drawPicture does
 * the drawing for both. update moves the scroll after the followed target first and then advances
 * the effects, whose callbacks may start new ones. needsCanvas and showsNothing judge the queue as
 * it stands, so they must be asked after the objects have drawn and before the picture is.
 */
#include <flixel/FlxCamera.h>

#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>
#include <flixel/math/FlxRandom.h>
#include <flixel/system/frontEnds/CameraFrontEnd.h>
#include <openfl/events/UncaughtErrorEvents.h>

#include <algorithm>
#include <cmath>

namespace flixel {

namespace {

const std::vector<std::shared_ptr<FlxCamera>>* defaultList = nullptr;

// The colour goes into the offsets and its opacity into the multiplier: argb 0x80FFFFFF at alpha
// 0.5 gives 0.5 * 128 / 255, about 0.25.
render::Quad solidQuad(double x, double y, double w, double h, uint32_t argb, double alpha) {
    render::Quad q;
    q.corners[0] = {float(x), float(y), 0, 0};
    q.corners[1] = {float(x + w), float(y), 1, 0};
    q.corners[2] = {float(x + w), float(y + h), 1, 1};
    q.corners[3] = {float(x), float(y + h), 0, 1};
    q.color.redMultiplier = q.color.greenMultiplier = q.color.blueMultiplier = 1;
    q.color.alphaMultiplier = float(alpha * ((argb >> 24) & 0xFF) / 255.0);
    q.color.redOffset = float((argb >> 16) & 0xFF);
    q.color.greenOffset = float((argb >> 8) & 0xFF);
    q.color.blueOffset = float(argb & 0xFF);
    q.color.alphaOffset = 255;
    return q;
}

void runCallback(std::function<void()>& callback) {
    if (!callback)
        return;
    // The member is emptied before the call, so a callback that starts the same effect again can
    // store a new callback there without losing it.
    auto fn = std::move(callback);
    callback = nullptr;
    openfl::events::dispatchGuarded(fn);
}

}  // namespace

const std::vector<std::shared_ptr<FlxCamera>>& FlxCamera::defaultCameras() {
    return defaultList ? *defaultList : FlxG::cameras.defaults;
}

// Keeps only the pointer, so the list must outlive its use here. Handing the returned value back
// restores what was in force, null included.
const std::vector<std::shared_ptr<FlxCamera>>* FlxCamera::setDefaultCameras(
    const std::vector<std::shared_ptr<FlxCamera>>* list) {
    auto previous = defaultList;
    defaultList = list;
    return previous;
}

FlxCamera::FlxCamera(double x, double y, int width, int height, double zoom)
    : x(x), y(y), zoom(zoom == 0 ? defaultZoom : zoom) {
    // The member zoom is used because the argument may be 0. Rounding up leaves no uncovered
    // strip: a game 1280 wide at zoom 1.5 gives 853.33, so 854.
    this->width = width <= 0 ? int(std::ceil(FlxG::width / this->zoom)) : width;
    this->height = height <= 0 ? int(std::ceil(FlxG::height / this->zoom)) : height;
    bgColor = FlxG::cameras.bgColor;
    if (FlxG::scaleMode) {
        renderScaleX = FlxG::scaleMode->scale.x;
        renderScaleY = FlxG::scaleMode->scale.y;
    }
}

int FlxCamera::targetWidth() const {
    return std::max(1, int(std::ceil(width * renderScaleX)));
}
int FlxCamera::targetHeight() const {
    return std::max(1, int(std::ceil(height * renderScaleY)));
}

// The dead zone is worked out once from the sizes at this moment; a later change of the camera's
// or target's size needs another call. A null target ends the following and leaves the scroll
// where it is.
void FlxCamera::follow(std::shared_ptr<FlxObject> newTarget, FlxCameraFollowStyle newStyle,
                       double lerp) {
    target = std::move(newTarget);
    style = newStyle;
    followLerp = lerp;
    deadzone.reset();
    double w = 0, h = 0;
    if (target) {
        w = target->width;
        h = target->height;
    }
    switch (style) {
        case FlxCameraFollowStyle::LOCKON:
            // Exactly the target's size, so both edges in updateFollow agree on one scroll. The
            // zone sits a quarter of the target's height above centre: a 100 x 200 target in a
            // 1280 x 720 view gets (590, 210).
            deadzone = math::FlxRect((width - w) / 2, (height - h) / 2 - h * 0.25, w, h);
            break;
        case FlxCameraFollowStyle::PLATFORMER: {
            const double ww = width / 8.0, hh = height / 3.0;
            deadzone = math::FlxRect((width - ww) / 2, (height - hh) / 2 - hh * 0.25, ww, hh);
            break;
        }
        case FlxCameraFollowStyle::TOPDOWN: {
            const double helper = std::max(width, height) / 4.0;
            deadzone = math::FlxRect((width - helper) / 2, (height - helper) / 2, helper, helper);
            break;
        }
        case FlxCameraFollowStyle::TOPDOWN_TIGHT: {
            const double helper = std::max(width, height) / 8.0;
            deadzone = math::FlxRect((width - helper) / 2, (height - helper) / 2, helper, helper);
            break;
        }
        case FlxCameraFollowStyle::SCREEN_BY_SCREEN:
            deadzone = math::FlxRect(0, 0, width, height);
            break;
        // With no zone, updateFollow centres the target's midpoint.
        case FlxCameraFollowStyle::NO_DEAD_ZONE:
            break;
    }
}

void FlxCamera::focusOn(const math::FlxPoint& point) {
    scroll.set(point.x - width * 0.5, point.y - height * 0.5);
}

void FlxCamera::updateFollow(double elapsed) {
    if (!target)
        return;
    math::FlxPoint goal = scroll;
    if (!deadzone) {
        const auto mid = target->getMidpoint();
        goal.set(mid.x + targetOffset.x - width * 0.5, mid.y + targetOffset.y - height * 0.5);
    } else {
        const double tx = target->x + targetOffset.x, ty = target->y + targetOffset.y;
        if (style == FlxCameraFollowStyle::SCREEN_BY_SCREEN) {
            // The target's top left decides, and the goal moves by at most one view per axis in a
            // call.
            if (tx >= scroll.x + width)
                goal.x += width;
            else if (tx < scroll.x)
                goal.x -= width;
            if (ty >= scroll.y + height)
                goal.y += height;
            else if (ty < scroll.y)
                goal.y -= height;
        } else {
            // The goal moves only as far as the zone demands. With a zone from 560 to 720 and a 50
            // wide target at 900, a scroll from 230 to 340 stays; 0 becomes 230 and 500 becomes
            // 340. A target wider than the zone is held by its right edge, as that test comes
            // last.
            double edge = tx - deadzone->x;
            if (goal.x > edge)
                goal.x = edge;
            edge = tx + target->width - deadzone->x - deadzone->width;
            if (goal.x < edge)
                goal.x = edge;
            edge = ty - deadzone->y;
            if (goal.y > edge)
                goal.y = edge;
            edge = ty + target->height - deadzone->y - deadzone->height;
            if (goal.y < edge)
                goal.y = edge;
        }
    }
    // A lerp of a whole step or more snaps; below that, the scroll closes that share of the
    // distance per 1/60 s.
    const double rate = FlxG::updateFramerate > 0 ? FlxG::updateFramerate : 60;
    if (followLerp >= 60.0 / rate) {
        scroll = goal;
    } else {
        // At lerp 0.04 a 1/60 s update closes 4% of the gap and a 1/30 s one 8%. The cap keeps a
        // long frame from overshooting the goal.
        const double f = std::min(1.0, followLerp * 60.0 * elapsed);
        scroll.x += (goal.x - scroll.x) * f;
        scroll.y += (goal.y - scroll.y) * f;
    }
}

void FlxCamera::flash(uint32_t color, double duration, std::function<void()> onComplete,
                      bool force) {
    if (!force && fxFlashAlpha_ > 0)
        return;
    fxFlashColor_ = color;
    // Kept above 0 because updateEffects divides by it.
    fxFlashDuration_ = duration <= 0 ? 0.000001 : duration;
    fxFlashComplete_ = std::move(onComplete);
    fxFlashAlpha_ = 1;
}

void FlxCamera::fade(uint32_t color, double duration, bool fadeIn, std::function<void()> onComplete,
                     bool force) {
    // The flag tells whether a fade runs, not the alpha, which stays at 1 after a finished fade to
    // the colour.
    if (!fxFadeCompleted_ && !force)
        return;
    fxFadeColor_ = color;
    fxFadeDuration_ = duration <= 0 ? 0.000001 : duration;
    fxFadeIn_ = fadeIn;
    fxFadeComplete_ = std::move(onComplete);
    // Both starts lie strictly between 0 and 1, so the tests for a visible fade (alpha above 0)
    // hold from the first frame.
    fxFadeAlpha_ = fadeIn ? 0.999999 : 0.000001;
    fxFadeCompleted_ = false;
}

void FlxCamera::shake(double intensity, double duration, std::function<void()> onComplete,
                      bool force, util::FlxAxes axes) {
    if (!force && fxShakeDuration_ > 0)
        return;
    fxShakeIntensity_ = intensity;
    fxShakeDuration_ = duration;
    fxShakeComplete_ = std::move(onComplete);
    fxShakeAxes_ = axes;
}

void FlxCamera::stopFlash() {
    fxFlashAlpha_ = 0;
    fxFlashComplete_ = nullptr;
}

void FlxCamera::stopFade() {
    fxFadeAlpha_ = 0;
    fxFadeCompleted_ = true;
    fxFadeComplete_ = nullptr;
}

void FlxCamera::stopShake() {
    fxShakeDuration_ = 0;
    // updateEffects leaves the offset alone once the duration is 0, so it must be zeroed here or
    // the last random jolt would stay.
    shakeOffset_.set(0, 0);
    fxShakeComplete_ = nullptr;
}

// The effects' callbacks are dropped without being run.
void FlxCamera::stopFX() {
    stopFlash();
    stopFade();
    stopShake();
}

// Each effect reaches its final values before its callback runs, so the callback can start the
// same effect again without force. As flash, fade and shake go in that order, a fade started by
// the flash's callback already advances in this call.
void FlxCamera::updateEffects(double elapsed) {
    if (fxFlashAlpha_ > 0) {
        fxFlashAlpha_ -= elapsed / fxFlashDuration_;
        if (fxFlashAlpha_ <= 0) {
            fxFlashAlpha_ = 0;
            runCallback(fxFlashComplete_);
        }
    }
    if (!fxFadeCompleted_) {
        if (fxFadeIn_) {
            fxFadeAlpha_ -= elapsed / fxFadeDuration_;
            if (fxFadeAlpha_ <= 0) {
                fxFadeAlpha_ = 0;
                fxFadeCompleted_ = true;
                runCallback(fxFadeComplete_);
            }
        } else {
            fxFadeAlpha_ += elapsed / fxFadeDuration_;
            if (fxFadeAlpha_ >= 1) {
                fxFadeAlpha_ = 1;
                fxFadeCompleted_ = true;
                runCallback(fxFadeComplete_);
            }
        }
    }
    if (fxShakeDuration_ > 0) {
        fxShakeDuration_ -= elapsed;
        if (fxShakeDuration_ <= 0) {
            shakeOffset_.set(0, 0);
            fxShakeDuration_ = 0;
            runCallback(fxShakeComplete_);
        } else {
            shakeOffset_.set(0, 0);
            if (util::hasX(fxShakeAxes_)) {
                // A fresh random offset each update: intensity 0.05 on a 1280 wide camera at zoom
                // 1 gives -64 to 64.
                shakeOffset_.x =
                    FlxG::random.float_(-fxShakeIntensity_ * width, fxShakeIntensity_ * width) *
                    zoom;
            }
            if (util::hasY(fxShakeAxes_)) {
                shakeOffset_.y =
                    FlxG::random.float_(-fxShakeIntensity_ * height, fxShakeIntensity_ * height) *
                    zoom;
            }
        }
    }
}

void FlxCamera::update(double elapsed) {
    updateFollow(elapsed);
    updateEffects(elapsed);
}

void FlxCamera::destroy() {
    target.reset();
    quads_.clear();
    canvas.reset();
    stopFX();
    FlxBasic::destroy();
}

void FlxCamera::render(render::Renderer& renderer) {
    const int tw = targetWidth(), th = targetHeight();
    // The canvas is kept between frames and remade only when it is absent, its size is wrong or
    // another renderer made it.
    if (!canvas || canvasOwner_ != renderer.serial() || canvas->width != tw ||
        canvas->height != th) {
        canvas = renderer.createTarget(tw, th);
        canvasOwner_ = renderer.serial();
    }
    renderer.setTarget(canvas.get());
    renderer.setClip({});
    renderer.clear(bgColor);
    drawPicture(renderer, 0, 0, false);
}

void FlxCamera::renderOnto(render::Renderer& renderer, int originX, int originY,
                           const render::ClipRect& area) {
    canvas.reset();  // a picture drawn straight needs none; one comes back when it does
    render::ClipRect clip;
    clip.enabled = true;
    clip.x = originX;
    clip.y = originY;
    int right = originX + targetWidth(), bottom = originY + targetHeight();
    if (area.enabled) {
        clip.x = std::max(clip.x, area.x);
        clip.y = std::max(clip.y, area.y);
        right = std::min(right, area.x + area.width);
        bottom = std::min(bottom, area.y + area.height);
    }
    clip.width = right - clip.x;
    clip.height = bottom - clip.y;
    if (clip.width <= 0 || clip.height <= 0) {
        // Nothing is visible, but the queue must still be emptied, or these quads would come back
        // in the next picture.
        quads_.clear();
        return;
    }
    renderer.setClip(clip);
    const uint32_t bgAlpha = bgColor >> 24;
    // An opaque background replaces what is below, as the canvas did; a see-through one
    // lies over it.
    if (bgAlpha == 0xFF)
        renderer.clear(bgColor);
    drawPicture(renderer, originX, originY, bgAlpha != 0 && bgAlpha != 0xFF);
}

bool FlxCamera::needsCanvas(double opacity) const {
    if (opacity < 1)
        return true;
    if ((bgColor >> 24) == 0xFF)
        return false;
    return std::any_of(quads_.begin(), quads_.end(),
                       [](const render::Quad& q) { return q.blend != render::BlendMode::Normal; });
}

bool FlxCamera::showsNothing(double opacity) const {
    return opacity <= 0 ||
           (quads_.empty() && (bgColor >> 24) == 0 && fxFlashAlpha_ <= 0 && fxFadeAlpha_ <= 0);
}

void FlxCamera::drawPicture(render::Renderer& renderer, int x, int y, bool fillBackground) {
    const int tw = targetWidth(), th = targetHeight();
    if (fillBackground)
        renderer.drawQuad(solidQuad(x, y, tw, th, bgColor, 1));
    // The quads are moved in place, which works only because the queue is emptied below and not
    // drawn again.
    if (x != 0 || y != 0) {
        for (auto& q : quads_)
            for (auto& v : q.corners) {
                v.x += float(x);
                v.y += float(y);
            }
    }

    // One renderer call per run of quads that share their drawing state.
    size_t start = 0;
    // Only neighbours are joined, since regrouping would change what covers what. The loop runs
    // one past the last index to send the final run: textures A, A, B give a call for two quads at
    // i = 2 and for one at i = 3; an empty queue gives none.
    for (size_t i = 1; i <= quads_.size(); ++i) {
        if (i < quads_.size()) {
            const auto& a = quads_[start];
            const auto& b = quads_[i];
            if (a.texture == b.texture && a.blend == b.blend && a.shader == b.shader &&
                a.smooth == b.smooth) {
                continue;
            }
        }
        renderer.drawQuads(quads_.data() + start, i - start);
        start = i;
    }
    quads_.clear();

    if (fxFlashAlpha_ > 0)
        renderer.drawQuad(solidQuad(x, y, tw, th, fxFlashColor_, fxFlashAlpha_));
    if (fxFadeAlpha_ > 0)
        renderer.drawQuad(solidQuad(x, y, tw, th, fxFadeColor_, fxFadeAlpha_));
}

}  // namespace flixel
