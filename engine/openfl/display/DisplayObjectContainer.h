#pragma once
// A display object with children, drawn in order (the last on top).

#include <openfl/display/DisplayObject.h>

#include <memory>
#include <vector>

namespace openfl::display {

class DisplayObjectContainer : public DisplayObject {
public:
    // Appends the child (taking it from its old parent first); a child reaching the stage gets
    // "addedToStage", and so does everything below it. Returns the child.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, int index);
    // Removes the child when it is one of ours; returns it (nullptr when it was not).
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> removeChild(DisplayObject* child);
    void removeChildren();
    bool contains(const DisplayObject* child) const;
    int numChildren() const { return int(children_.size()); }
    std::shared_ptr<DisplayObject> getChildAt(int index) const;
    int getChildIndex(const DisplayObject* child) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    void render(render::Renderer& renderer, const DrawContext& parentContext) override;
    void broadcastEnterFrame(int deltaTimeMs) override;
    void setStage(Stage* newStage) override;

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
};

}  // namespace openfl::display
