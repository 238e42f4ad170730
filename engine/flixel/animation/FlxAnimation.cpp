/*
 * Steps a position through a list of frame indices as time passes. Playing, resetting, finishing
 * and updating move that position through show, which clamps it and tells the controller, so the
 * sprite follows at once. update collects elapsed time in frameTimer_ and spends it one frame
 * duration at a time; its true result is how the controller learns that an animation ran out by
 * itself.
 */
#include <flixel/animation/FlxAnimation.h>
#include <flixel/animation/FlxAnimationController.h>

#include <algorithm>

namespace flixel::animation {

namespace {
// Frame times add up from 1/60-second steps; this keeps "exactly one frame duration" from
// missing by a rounding error.
constexpr double kTimeEpsilon = 1e-9;
}  // namespace

FlxAnimation::FlxAnimation(FlxAnimationController* parent, std::string name,
                           std::vector<int> frames, double frameRate, bool looped, bool flipX,
                           bool flipY)
    : name(std::move(name)),
      frames(std::move(frames)),
      frameRate(frameRate),
      looped(looped),
      flipX(flipX),
      flipY(flipY),
      parent_(parent) {}

int FlxAnimation::frameIndex() const {
    if (frames.empty())
        return -1;
    return frames[size_t(std::clamp(curFrame_, 0, lastFrame()))];
}

void FlxAnimation::show(int frame) {
    curFrame_ = std::clamp(frame, 0, lastFrame());
    if (parent_)
        parent_->showAnimationFrame(*this);
}

void FlxAnimation::setCurFrame(int frame) {
    show(frame);
}

void FlxAnimation::play(bool force, bool reverse, int frame) {
    (void)force;  // whether to restart is the controller's decision
    reversed = reverse;
    paused = false;
    // Without frames there is nothing to run, so it counts as finished at once.
    finished = numFrames() == 0;
    frameTimer_ = 0;
    frame = std::clamp(frame, 0, lastFrame());
    // With 5 frames, reversed and frame 1, this shows position 4 - 1 = 3.
    show(reversed ? lastFrame() - frame : frame);
}

void FlxAnimation::stop() {
    finished = true;
    paused = true;
}

void FlxAnimation::reset() {
    stop();
    frameTimer_ = 0;
    show(reversed ? lastFrame() : 0);
}

void FlxAnimation::finish() {
    stop();
    show(reversed ? 0 : lastFrame());
}

void FlxAnimation::reverse() {
    reversed = !reversed;
    if (finished) {
        finished = false;
        paused = false;
        frameTimer_ = 0;
    }
}

bool FlxAnimation::update(double elapsed) {
    const double duration = frameDuration();
    if (paused || finished || duration <= 0 || frames.empty())
        return false;
    frameTimer_ += elapsed;
    // At 24 frames per second a frame lasts about 0.0417 s, so three steps of 1/60 s (0.05) move
    // one frame on and carry about 0.0083 over. A long step passes through several frames and
    // shows each.
    while (frameTimer_ + kTimeEpsilon >= duration && !finished) {
        frameTimer_ -= duration;
        const bool atEnd = reversed ? curFrame_ <= 0 : curFrame_ >= lastFrame();
        if (!atEnd) {
            show(curFrame_ + (reversed ? -1 : 1));
            continue;
        }
        if (looped) {
            const int point = std::clamp(loopPoint, 0, lastFrame());
            // With 6 frames and loopPoint 2 it goes on from 2, or from 5 - 2 = 3 when reversed.
            show(reversed ? lastFrame() - point : point);
            if (parent_)
                parent_->animationLooped(*this);
        } else {
            finished = true;
            frameTimer_ = 0;
            return true;
        }
    }
    return false;
}

}  // namespace flixel::animation
