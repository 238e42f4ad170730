#pragma once
// One named animation of a sprite: a list of indices into the sprite's frames shown at
// `frameRate` frames per second.
//
//   - The current frame is shown for one full frame duration before the next one; a
//     non-looping animation becomes `finished` once its last frame has been shown that long
//     (counting down, once frame 0 has). A looping one wraps to `loopPoint` and never finishes.
//   - A frame rate of 0 (or less) keeps the animation on its frame.
//   - `frameRate`, `looped` and `reversed` may change while it runs; the next update uses them.
//   - flipX/flipY mirror the sprite while this animation is current (on top of the sprite's
//     own flips).

#include <string>
#include <vector>

namespace flixel::animation {

class FlxAnimationController;

class FlxAnimation {
public:
    FlxAnimation(FlxAnimationController* parent, std::string name, std::vector<int> frames,
                 double frameRate = 30, bool looped = true, bool flipX = false, bool flipY = false);

    std::string name;
    std::vector<int> frames;  // indices into the sprite's frame collection
    double frameRate = 30;
    bool looped = true;
    bool flipX = false, flipY = false;
    bool reversed = false;
    bool paused = true;
    bool finished = true;
    int loopPoint = 0;  // where a looping animation starts again (counted from its end reversed)

    int numFrames() const { return int(frames.size()); }
    // Position in `frames`. The setter clamps to the frames there are and shows that frame at
    // once; it works while paused and leaves the other state alone.
    int curFrame() const { return curFrame_; }
    void setCurFrame(int frame);
    // The sprite frame index shown now (-1 for an animation without frames).
    int frameIndex() const;
    // Seconds one frame is shown (0 when the frame rate is 0 or less).
    double frameDuration() const { return frameRate > 0 ? 1.0 / frameRate : 0; }

    // Starts at `frame` (clamped; counted from the end when reversed).
    void play(bool force = false, bool reversed = false, int frame = 0);
    void restart() { play(true, reversed, 0); }
    // Stays on the current frame, finished.
    void stop();
    // Back to the first frame, stopped.
    void reset();
    // Jumps to the last frame (the first when reversed) and finishes.
    void finish();
    void pause() { paused = true; }
    void resume() { paused = false; }
    // Turns the direction around from the current frame; a finished one runs again.
    void reverse();

    // Advances by `elapsed` seconds (already scaled by the controller). Returns true when the
    // animation has just finished in this step.
    bool update(double elapsed);

    // Cuts the link to the controller (when it goes away first).
    void detach() { parent_ = nullptr; }

private:
    FlxAnimationController* parent_;
    int curFrame_ = 0;
    double frameTimer_ = 0;

    int lastFrame() const { return numFrames() > 0 ? numFrames() - 1 : 0; }
    void show(int frame);
};

}  // namespace flixel::animation
