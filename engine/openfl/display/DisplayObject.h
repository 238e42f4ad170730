#pragma once
// A node of the display list: position, visibility, and the stage it is on. Subclasses draw
// themselves through draw() (in window pixels) and may act every frame through enterFrame().

#include <openfl/events/EventDispatcher.h>
#include <render/Renderer.h>

#include <memory>
#include <string>

namespace openfl::display {

class DisplayObjectContainer;
class LoaderInfo;
class Stage;

// Where a parent puts its children: accumulated offset and alpha, in window pixels.
struct DrawContext {
    double x = 0, y = 0;
    double alpha = 1;
};

class DisplayObject : public openfl::events::EventDispatcher,
                      public std::enable_shared_from_this<DisplayObject> {
public:
    DisplayObject() = default;
    ~DisplayObject() override = default;

    std::string name;
    double x = 0, y = 0;
    double alpha = 1;
    bool visible = true;

    // The stage while this object is on it, nullptr otherwise.
    Stage* stage = nullptr;
    DisplayObjectContainer* parent = nullptr;
    // The root's loader information (shared by every object, as the root's is).
    std::shared_ptr<LoaderInfo> loaderInfo;

    // Called once a frame, before the frame is drawn, with the time since the previous frame in
    // whole milliseconds.
    virtual void enterFrame(int deltaTimeMs) { (void)deltaTimeMs; }
    // Draws this object (not its children) in window pixels.
    virtual void draw(render::Renderer& renderer, const DrawContext& context) {
        (void)renderer;
        (void)context;
    }

    // Draws this object and what it contains when visible.
    virtual void render(render::Renderer& renderer, const DrawContext& parentContext);
    // Runs enterFrame on this object and everything below it, then dispatches "enterFrame".
    virtual void broadcastEnterFrame(int deltaTimeMs);

    // Sets `stage` (here and below) and sends "addedToStage" or "removedFromStage".
    virtual void setStage(Stage* newStage);
};

}  // namespace openfl::display
