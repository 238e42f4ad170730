#pragma once
// A node of the display list: position, visibility, and the stage it is on. Subclasses draw
// themselves through draw() (in window pixels) and may act every frame through enterFrame().

#include <openfl/events/EventDispatcher.h>
#include <openfl/geom/ColorTransform.h>
#include <openfl/geom/Matrix.h>
#include <openfl/geom/Rectangle.h>
#include <render/Renderer.h>

#include <memory>
#include <optional>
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

    // ---- transform and colour, as the off-stage drawing into bitmaps (BitmapData::draw) and
    // getBounds use them; the stage renderer above places objects by x, y and alpha only.

    // (a, b, c, d, x, y): the scale, rotation and skew of this object, then its position.
    openfl::geom::Matrix transformMatrix() const;
    // Takes the matrix's linear part, and its translation as x and y.
    void setTransformMatrix(const openfl::geom::Matrix& matrix);
    // Rotation in degrees; setting it keeps the current horizontal and vertical scale.
    double rotation() const;
    void setRotation(double degrees);
    // The colour transform; its alpha multiplier is `alpha` (setting one sets the other).
    openfl::geom::ColorTransform colorTransform() const;
    void setColorTransform(const openfl::geom::ColorTransform& transform);
    // This object's matrix concatenated with every parent's, up to the root of its tree.
    openfl::geom::Matrix concatenatedMatrix() const;

    // The axis-aligned rectangle covering this object and everything below it, in the
    // coordinates of `targetCoordinateSpace` (this object's own when null). The union starts
    // empty, so the origin counts only when something lies there; nothing at all gives
    // (0, 0, 0, 0).
    openfl::geom::Rectangle getBounds(const DisplayObject* targetCoordinateSpace) const;
    // What this object draws itself, in its own coordinates, children excluded; nothing here.
    virtual std::optional<openfl::geom::Rectangle> contentBounds() const { return std::nullopt; }

private:
    double linearA_ = 1, linearB_ = 0, linearC_ = 0, linearD_ = 1;
    openfl::geom::ColorTransform colorTransform_;
};

}  // namespace openfl::display
