/*
 * Keeps the ordered child list of a display node and carries rendering, frame ticks and stage
 * changes down the tree. Adding first detaches the child from its old parent, then links it,
 * announces it and passes on the stage; removing announces first and unlinks afterwards. Listeners
 * can change the list during these calls, so the downward walks run over a copy of it.
 */
#include <openfl/display/DisplayObjectContainer.h>

#include <algorithm>

namespace openfl::display {

using openfl::events::Event;

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChild(
    std::shared_ptr<DisplayObject> child) {
    return addChildAt(std::move(child), numChildren());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::addChildAt(
    std::shared_ptr<DisplayObject> child, int index) {
    if (!child || child.get() == this)
        return child;
    if (child->parent)
        child->parent->removeChild(child.get());
    // Clamped only after the detach above, which may have shortened this very list. Re-adding one
    // of three children through addChild passes index 3, but two remain by now, so it becomes 2.
    index = std::clamp(index, 0, numChildren());
    children_.insert(children_.begin() + index, child);
    child->parent = this;
    if (loaderInfo)
        child->loaderInfo = loaderInfo;
    Event added(Event::ADDED, true);
    child->dispatchEvent(added);
    if (stage)
        child->setStage(stage);
    return child;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(
    const std::shared_ptr<DisplayObject>& child) {
    return removeChild(child.get());
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::removeChild(DisplayObject* child) {
    auto it = std::find_if(children_.begin(), children_.end(),
                           [&](const auto& c) { return c.get() == child; });
    if (it == children_.end())
        return nullptr;
    // Holds a reference, since the list may own the last one and the child is still used after the
    // erase.
    std::shared_ptr<DisplayObject> kept = *it;
    Event removed(Event::REMOVED, true);
    kept->dispatchEvent(removed);
    // The listener may have moved it already.
    it = std::find(children_.begin(), children_.end(), kept);
    if (it != children_.end())
        children_.erase(it);
    kept->parent = nullptr;
    kept->setStage(nullptr);
    return kept;
}

void DisplayObjectContainer::removeChildren() {
    while (!children_.empty())
        removeChild(children_.back().get());
}

bool DisplayObjectContainer::contains(const DisplayObject* child) const {
    for (const auto& c : children_) {
        if (c.get() == child)
            return true;
        if (auto* container = dynamic_cast<const DisplayObjectContainer*>(c.get())) {
            if (container->contains(child))
                return true;
        }
    }
    return false;
}

std::shared_ptr<DisplayObject> DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren())
        return nullptr;
    return children_[size_t(index)];
}

int DisplayObjectContainer::getChildIndex(const DisplayObject* child) const {
    for (size_t i = 0; i < children_.size(); ++i) {
        if (children_[i].get() == child)
            return int(i);
    }
    return -1;
}

void DisplayObjectContainer::render(render::Renderer& renderer, const DrawContext& parentContext) {
    if (!visible)
        return;
    // Offsets add and alphas multiply down the tree: a parent at x 100 with alpha 0.5 puts a child
    // at x 20 with alpha 0.5 at 120 with 0.25.
    DrawContext context{parentContext.x + x, parentContext.y + y, parentContext.alpha * alpha};
    draw(renderer, context);
    const auto snapshot = children_;
    for (const auto& child : snapshot)
        child->render(renderer, context);
}

void DisplayObjectContainer::broadcastEnterFrame(int deltaTimeMs) {
    DisplayObject::broadcastEnterFrame(deltaTimeMs);
    const auto snapshot = children_;
    for (const auto& child : snapshot) {
        // Skips a child that an earlier sibling's handler removed; one added meanwhile is not in
        // the copy and waits for the next frame.
        if (child->parent == this)
            child->broadcastEnterFrame(deltaTimeMs);
    }
}

void DisplayObjectContainer::setStage(Stage* newStage) {
    if (stage == newStage)
        return;
    DisplayObject::setStage(newStage);
    if (stage != newStage)
        return;  // a listener took it off again
    const auto snapshot = children_;
    for (const auto& child : snapshot) {
        if (child->parent == this)
            child->setStage(newStage);
    }
}

}  // namespace openfl::display
