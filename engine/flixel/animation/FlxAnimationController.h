#pragma once
// The animations of one sprite and the one playing now (`curAnim`). Each update advances it
// by the elapsed time times FlxG::animationTimeScale and shows its frame on the sprite.
//
//   animation.addByPrefix("idle", "Hero idle dance", 24, false);
//   animation.play("idle");          // does nothing while "idle" runs; restarts it once finished
//   animation.play("idle", true);    // always from the start
//   animation.finishCallback = [](const std::string& name) { ... };
//
// addByPrefix takes the frames whose names start with the prefix (case-sensitive), ordered by
// the number their name ends with ("idle10" after "idle9"), frames with equal numbers in sheet
// order. Adding under a name already present replaces that animation. Nothing matching adds
// nothing and logs. An unknown name given to play logs and changes nothing.
// finishCallback runs once when a non-looping animation finishes (its last frame shown for one
// full frame duration); `callback` runs whenever the shown frame changes. The signals onFinish,
// onFrameChange and onLoop (a looping animation wrapped round) tell the same to any number of
// listeners, each holding its subscription token, after the single callback field has run.

#include <flixel/animation/FlxAnimation.h>
#include <flixel/util/FlxSignal.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace flixel {
class FlxSprite;
}

namespace flixel::animation {

class FlxAnimationController {
public:
    explicit FlxAnimationController(FlxSprite& sprite) : sprite_(&sprite) {}
    ~FlxAnimationController() {
        *alive_ = false;
        destroyAnimations();
    }
    FlxAnimationController(const FlxAnimationController&) = delete;
    FlxAnimationController& operator=(const FlxAnimationController&) = delete;

    std::shared_ptr<FlxAnimation> curAnim;

    // (animation name) when a non-looping animation finishes.
    std::function<void(const std::string& name)> finishCallback;
    // (animation name, position in the animation, sprite frame index) on every frame change.
    std::function<void(const std::string& name, int frameNumber, int frameIndex)> callback;
    // The same events for several listeners.
    util::FlxSignal<const std::string&> onFinish;
    util::FlxSignal<const std::string&, int, int> onFrameChange;
    util::FlxSignal<const std::string&> onLoop;

    // ---- adding
    // Frames by index into the sprite's frames; indices that do not exist are left out.
    void add(const std::string& name, const std::vector<int>& frames, double frameRate = 30,
             bool looped = true, bool flipX = false, bool flipY = false);
    void addByPrefix(const std::string& name, const std::string& prefix, double frameRate = 30,
                     bool looped = true, bool flipX = false, bool flipY = false);
    // The frames at these positions among the prefix's frames (those whose names start with
    // the prefix and end with the postfix, ordered as addByPrefix orders them); positions that
    // do not exist are skipped.
    void addByIndices(const std::string& name, const std::string& prefix,
                      const std::vector<int>& indices, const std::string& postfix = "",
                      double frameRate = 30, bool looped = true, bool flipX = false,
                      bool flipY = false);

    // ---- playing
    void play(const std::string& name, bool force = false, bool reversed = false, int frame = 0);
    void pause();
    void resume();
    void stop();
    void reset();
    void finish();
    void reverse();

    // ---- looking up
    std::shared_ptr<FlxAnimation> getByName(const std::string& name) const;
    bool exists(const std::string& name) const { return animations_.count(name) != 0; }
    // Names in the order they were first added.
    std::vector<std::string> getNameList() const { return order_; }
    int count() const { return int(order_.size()); }
    void remove(const std::string& name);
    // Forgets every animation (curAnim too); the sprite keeps the frame it shows.
    void destroyAnimations();

    // The current animation's name ("" without one).
    std::string name() const { return curAnim ? curAnim->name : std::string(); }
    // Whether the current animation has finished (true without one).
    bool finished() const { return !curAnim || curAnim->finished; }
    bool paused() const { return !curAnim || curAnim->paused; }
    // The sprite frame index shown; the setter shows that frame (clamped to the frames there
    // are), through the current animation when the frame is one of its own.
    int frameIndex() const { return frameIndex_; }
    void setFrameIndex(int index);
    // The name of the frame shown ("" without frames).
    std::string frameName() const;

    // Mirroring asked for by the current animation (to combine with the sprite's own flips).
    bool flipX() const { return curAnim && curAnim->flipX; }
    bool flipY() const { return curAnim && curAnim->flipY; }

    void update(double elapsed);
    void destroy();

    // Called by an animation when it shows a frame, and when a looping one wraps round.
    void showAnimationFrame(const FlxAnimation& animation);
    void animationLooped(const FlxAnimation& animation);

    // Indices of the sprite's frames whose names start with prefix (and end with postfix),
    // in animation order.
    std::vector<int> framesWithPrefix(const std::string& prefix,
                                      const std::string& postfix = "") const;

private:
    FlxSprite* sprite_;
    std::map<std::string, std::shared_ptr<FlxAnimation>> animations_;
    std::vector<std::string> order_;
    int frameIndex_ = 0;
    // False once this controller is gone: a callback may destroy the sprite that holds it.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);

    void store(std::shared_ptr<FlxAnimation> animation);
    void showIndex(int index);
};

}  // namespace flixel::animation
