/*
 * Builds named animations from a sprite's frames, runs the current one and puts its frame on the
 * sprite. The add methods resolve names or positions to frame indices once and hand them to store;
 * play then picks an entry as curAnim. update advances curAnim, which calls back into
 * showAnimationFrame and animationLooped, and these set the sprite's frame and tell the listeners.
 * A callback may switch the animation or destroy the sprite, so the code around it works on local
 * copies and checks alive_ before going on to the signals.
 */
#include <flixel/animation/FlxAnimationController.h>

#include <Log.h>
#include <flixel/FlxG.h>
#include <flixel/FlxSprite.h>

#include <algorithm>
#include <numeric>
#include <string_view>

namespace flixel::animation {

namespace {

// The digits a frame name ends with, without leading zeros ("" when it ends with none).
std::string_view trailingNumber(const std::string& name) {
    size_t start = name.size();
    while (start > 0 && name[start - 1] >= '0' && name[start - 1] <= '9')
        --start;
    // The last digit stays even when it is a zero: "idle0010" gives "10" and "idle0000" gives "0",
    // which still sorts after a name without a number. The view points into the name, so the name
    // has to outlive it.
    size_t first = start;
    while (first + 1 < name.size() && name[first] == '0')
        ++first;
    return std::string_view(name).substr(first);
}

// Orders by numeric value without overflow: fewer digits first, then digit by digit. A name
// without a number comes before every numbered one.
bool numberLess(std::string_view a, std::string_view b) {
    // Without leading zeros a shorter number is a smaller one, so "9" comes before "10", which a
    // plain text comparison would turn round.
    if (a.size() != b.size())
        return a.size() < b.size();
    return a < b;
}

}  // namespace

std::vector<int> FlxAnimationController::framesWithPrefix(const std::string& prefix,
                                                          const std::string& postfix) const {
    std::vector<int> found;
    if (!sprite_->frames)
        return found;
    const auto& all = sprite_->frames->frames;
    for (size_t i = 0; i < all.size(); ++i) {
        const std::string& n = all[i]->name;
        if (n.starts_with(prefix) && n.ends_with(postfix))
            found.push_back(int(i));
    }
    // Indexed by sprite frame, so the comparison can look a number up directly; frames that did
    // not match keep an empty entry.
    std::vector<std::string_view> numbers(all.size());
    for (int i : found)
        numbers[size_t(i)] = trailingNumber(all[size_t(i)]->name);
    // The indices were collected in rising order, so a stable sort is what keeps frames with equal
    // numbers in sheet order.
    std::stable_sort(found.begin(), found.end(), [&](int a, int b) {
        return numberLess(numbers[size_t(a)], numbers[size_t(b)]);
    });
    return found;
}

void FlxAnimationController::store(std::shared_ptr<FlxAnimation> animation) {
    const std::string key = animation->name;
    // A replaced animation keeps its old place in the name list, and order_ holds each name once,
    // which remove relies on.
    if (animations_.count(key) == 0)
        order_.push_back(key);
    animations_[key] = std::move(animation);
}

void FlxAnimationController::add(const std::string& name, const std::vector<int>& frames,
                                 double frameRate, bool looped, bool flipX, bool flipY) {
    const int total = sprite_->numFrames();
    std::vector<int> kept;
    for (int f : frames) {
        if (f >= 0 && f < total)
            kept.push_back(f);
    }
    // Returning here leaves an animation already stored under this name as it was.
    if (kept.empty()) {
        TRACE("Could not add the animation \"" + name + "\": none of its frames exist");
        return;
    }
    store(std::make_shared<FlxAnimation>(this, name, std::move(kept), frameRate, looped, flipX,
                                         flipY));
}

void FlxAnimationController::addByPrefix(const std::string& name, const std::string& prefix,
                                         double frameRate, bool looped, bool flipX, bool flipY) {
    std::vector<int> frames = framesWithPrefix(prefix);
    if (frames.empty()) {
        TRACE("Could not add the animation \"" + name + "\": no frame starts with \"" + prefix +
              "\"");
        return;
    }
    store(std::make_shared<FlxAnimation>(this, name, std::move(frames), frameRate, looped, flipX,
                                         flipY));
}

void FlxAnimationController::addByIndices(const std::string& name, const std::string& prefix,
                                          const std::vector<int>& indices,
                                          const std::string& postfix, double frameRate, bool looped,
                                          bool flipX, bool flipY) {
    const std::vector<int> candidates = framesWithPrefix(prefix, postfix);
    std::vector<int> frames;
    // The indices are positions in the sorted candidates, not sprite frames, and may repeat to
    // hold a frame longer. With candidates {7, 8, 9}, the indices {2, 0, 0, 5} give {9, 7, 7}.
    for (int i : indices) {
        if (i >= 0 && i < int(candidates.size()))
            frames.push_back(candidates[size_t(i)]);
    }
    if (frames.empty()) {
        TRACE("Could not add the animation \"" + name + "\": no frame of \"" + prefix +
              "\" at the given indices");
        return;
    }
    store(std::make_shared<FlxAnimation>(this, name, std::move(frames), frameRate, looped, flipX,
                                         flipY));
}

void FlxAnimationController::play(const std::string& name, bool force, bool reversed, int frame) {
    auto it = animations_.find(name);
    if (it == animations_.end()) {
        TRACE("No animation called \"" + name + "\"");
        return;
    }
    const auto& next = it->second;
    // Compares the animation itself, not its name, so one that was replaced under the same name
    // does start. A paused animation is not finished: without force it stays paused, whereas a
    // stopped one restarts.
    if (!force && curAnim == next && !curAnim->finished)
        return;
    // Must be set before play, because showAnimationFrame ignores any animation that is not the
    // current one.
    curAnim = next;
    curAnim->play(force, reversed, frame);
}

void FlxAnimationController::pause() {
    if (curAnim)
        curAnim->pause();
}
void FlxAnimationController::resume() {
    if (curAnim)
        curAnim->resume();
}
void FlxAnimationController::stop() {
    if (curAnim)
        curAnim->stop();
}
void FlxAnimationController::reset() {
    if (curAnim)
        curAnim->reset();
}
void FlxAnimationController::finish() {
    if (curAnim)
        curAnim->finish();
}
void FlxAnimationController::reverse() {
    if (curAnim)
        curAnim->reverse();
}

std::shared_ptr<FlxAnimation> FlxAnimationController::getByName(const std::string& name) const {
    auto it = animations_.find(name);
    return it == animations_.end() ? nullptr : it->second;
}

void FlxAnimationController::remove(const std::string& name) {
    auto it = animations_.find(name);
    if (it == animations_.end())
        return;
    if (curAnim == it->second)
        curAnim.reset();
    animations_.erase(it);
    order_.erase(std::find(order_.begin(), order_.end(), name));
}

void FlxAnimationController::destroyAnimations() {
    // Others may still hold an animation from getByName; without the detach it would call into a
    // controller that may be gone.
    for (auto& [key, animation] : animations_)
        animation->detach();
    curAnim.reset();
    animations_.clear();
    order_.clear();
}

void FlxAnimationController::setFrameIndex(int index) {
    const int total = sprite_->numFrames();
    if (total <= 0)
        return;
    index = std::clamp(index, 0, total - 1);
    // Going through the animation keeps its position in step, so it continues from the chosen
    // frame. A frame listed twice resolves to its first position: in {4, 5, 4}, index 4 gives
    // position 0. Otherwise the frame is shown directly, without running the frame callbacks.
    if (curAnim) {
        const auto& own = curAnim->frames;
        auto at = std::find(own.begin(), own.end(), index);
        if (at != own.end()) {
            curAnim->setCurFrame(int(at - own.begin()));
            return;
        }
    }
    showIndex(index);
}

std::string FlxAnimationController::frameName() const {
    return sprite_->frame ? sprite_->frame->name : std::string();
}

void FlxAnimationController::showIndex(int index) {
    if (!sprite_->frames)
        return;
    auto shown = sprite_->frames->getByIndex(index);
    if (!shown)
        return;
    frameIndex_ = index;
    if (sprite_->frame != shown)
        sprite_->setFrame(shown);
}

void FlxAnimationController::showAnimationFrame(const FlxAnimation& animation) {
    if (curAnim.get() != &animation)
        return;
    const int index = animation.frameIndex();
    if (index < 0)
        return;
    // The sprite is changed first, so the listeners already see the new frame. They are told on
    // every show, even when two positions in a row use the same sprite frame.
    showIndex(index);
    // A local copy of the flag outlives the controller, so it can still be read after a callback
    // has destroyed it.
    const auto alive = alive_;
    const auto held = curAnim;  // a callback may switch or remove it
    const int frameNumber = animation.curFrame();
    if (callback) {
        // Called through a copy, because the callback may assign a new function to the field while
        // it is still running.
        auto call = callback;
        call(held->name, frameNumber, index);
    }
    if (*alive)
        onFrameChange.dispatch(held->name, frameNumber, index);
}

void FlxAnimationController::animationLooped(const FlxAnimation& animation) {
    if (curAnim.get() == &animation)
        onLoop.dispatch(animation.name);
}

void FlxAnimationController::update(double elapsed) {
    if (!curAnim)
        return;
    auto running = curAnim;  // held: a callback may switch or remove it
    // True comes back only in the step in which a non-looping animation runs out, so finish and
    // stop do not lead to the finish callbacks.
    if (!running->update(elapsed * FlxG::animationTimeScale))
        return;
    const auto alive = alive_;
    if (finishCallback) {
        auto call = finishCallback;  // the callback may replace itself or destroy the sprite
        call(running->name);
    }
    if (*alive)
        onFinish.dispatch(running->name);
}

// Drops the listeners as well as the animations. The controller object itself still exists
// afterwards, so alive_ stays true until the destructor runs.
void FlxAnimationController::destroy() {
    destroyAnimations();
    finishCallback = nullptr;
    callback = nullptr;
    onFinish.removeAll();
    onFrameChange.removeAll();
    onLoop.removeAll();
}

}  // namespace flixel::animation
