/*
 * Gives a node of the display tree its placement, stage events and bounds. Position lives in x and
 * y, while rotation, scale and skew live in four linear fields; the matrix calls join and split
 * the two. Rendering adds the position to the parent's offset and multiplies the alphas, whereas
 * bounds are worked out with full matrices down the tree.
 */
#include <openfl/display/DisplayObject.h>

#include <openfl/display/DisplayObjectContainer.h>
#include <openfl/events/UncaughtErrorEvents.h>

#include <cmath>

namespace openfl::display {

using openfl::events::Event;

void DisplayObject::render(render::Renderer& renderer, const DrawContext& parentContext) {
    if (!visible)
        return;
    // The context carries offset and alpha only, so the linear fields do not reach draw() through
    // it.
    DrawContext context{parentContext.x + x, parentContext.y + y, parentContext.alpha * alpha};
    draw(renderer, context);
}

void DisplayObject::broadcastEnterFrame(int deltaTimeMs) {
    // The object's own hook runs before its listeners, each in a guarded call of its own.
    openfl::events::dispatchGuarded([&] { enterFrame(deltaTimeMs); });
    if (hasEventListener(Event::ENTER_FRAME)) {
        openfl::events::dispatchGuarded([&] {
            Event event(Event::ENTER_FRAME);
            dispatchEvent(event);
        });
    }
}

void DisplayObject::setStage(Stage* newStage) {
    if (stage == newStage)
        return;
    const bool leaving = stage != nullptr;
    if (leaving) {
        Event event(Event::REMOVED_FROM_STAGE);
        // Sent while `stage` still holds the old stage; ADDED_TO_STAGE goes out once the new one
        // is set. A direct move between two stages sends both.
        dispatchEvent(event);
    }
    stage = newStage;
    if (newStage) {
        Event event(Event::ADDED_TO_STAGE);
        dispatchEvent(event);
    }
}

geom::Matrix DisplayObject::transformMatrix() const {
    return {linearA_, linearB_, linearC_, linearD_, x, y};
}

void DisplayObject::setTransformMatrix(const geom::Matrix& matrix) {
    linearA_ = matrix.a;
    linearB_ = matrix.b;
    linearC_ = matrix.c;
    linearD_ = matrix.d;
    x = matrix.tx;
    y = matrix.ty;
}

double DisplayObject::rotation() const {
    // The angle of the transformed x axis, from -180 to 180: after setRotation(270) this gives
    // -90.
    return std::atan2(linearB_, linearA_) * 180.0 / M_PI;
}

void DisplayObject::setRotation(double degrees) {
    // Scales are the lengths of the two axes, taken before the fields are overwritten. Scales 2
    // and 3 turned to 90 degrees give (0, 2, -3, 0).
    const double scaleX = std::hypot(linearA_, linearB_), scaleY = std::hypot(linearC_, linearD_);
    const double radians = degrees * M_PI / 180.0;
    double cs = std::cos(radians), sn = std::sin(radians);
    // Quarter turns exactly, so a piece turned by -90 degrees lands on whole pixels.
    if (std::fmod(degrees, 90.0) == 0) {
        cs = std::round(cs);
        sn = std::round(sn);
    }
    linearA_ = cs * scaleX;
    linearB_ = sn * scaleX;
    linearC_ = -sn * scaleY;
    linearD_ = cs * scaleY;
}

geom::ColorTransform DisplayObject::colorTransform() const {
    geom::ColorTransform result = colorTransform_;
    // `alpha` is the live value and may have changed since the transform was stored.
    result.alphaMultiplier = alpha;
    return result;
}

void DisplayObject::setColorTransform(const geom::ColorTransform& transform) {
    colorTransform_ = transform;
    alpha = transform.alphaMultiplier;
}

geom::Matrix DisplayObject::concatenatedMatrix() const {
    geom::Matrix result = transformMatrix();
    // Nearest parent first, so each step moves the result one level further out, up to the root.
    for (const DisplayObjectContainer* p = parent; p; p = p->parent)
        result.concat(p->transformMatrix());
    return result;
}

namespace {

// Grows `bounds` by `r` the way display bounds grow: a bounds of zero size is replaced.
void expand(geom::Rectangle& bounds, const geom::Rectangle& r) {
    if (bounds.width == 0 && bounds.height == 0) {
        bounds = r;
        return;
    }
    // Taken before x and y move, since the old far edges depend on them. (0, 0, 10, 10) grown by
    // (20, 5, 10, 10) becomes (0, 0, 30, 15).
    const double right = std::max(bounds.right(), r.right());
    const double bottom = std::max(bounds.bottom(), r.bottom());
    bounds.x = std::min(bounds.x, r.x);
    bounds.y = std::min(bounds.y, r.y);
    bounds.width = right - bounds.x;
    bounds.height = bottom - bounds.y;
}

geom::Rectangle transformRect(const geom::Rectangle& r, const geom::Matrix& m) {
    // Any corner can become an extreme once turned: a 10 x 4 box at the origin, turned by 90
    // degrees, gives (-4, 0, 4, 10).
    const geom::Point corners[4] = {
        m.transformPoint({r.x, r.y}), m.transformPoint({r.right(), r.y}),
        m.transformPoint({r.right(), r.bottom()}), m.transformPoint({r.x, r.bottom()})};
    double x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const auto& p : corners) {
        x0 = std::min(x0, p.x);
        y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x);
        y1 = std::max(y1, p.y);
    }
    return {x0, y0, x1 - x0, y1 - y0};
}

void collectBounds(const DisplayObject& object, const geom::Matrix& toTarget,
                   geom::Rectangle& bounds) {
    // Invisible objects count towards the bounds too, as `visible` is not consulted here.
    if (auto own = object.contentBounds())
        expand(bounds, transformRect(*own, toTarget));
    if (auto* container = dynamic_cast<const DisplayObjectContainer*>(&object)) {
        for (const auto& child : container->children()) {
            geom::Matrix m = child->transformMatrix();
            m.concat(toTarget);
            collectBounds(*child, m, bounds);
        }
    }
}

}  // namespace

geom::Rectangle DisplayObject::getBounds(const DisplayObject* targetCoordinateSpace) const {
    geom::Matrix toTarget;
    if (targetCoordinateSpace && targetCoordinateSpace != this) {
        // Up to the root, then down into the target. At x 50 in a parent at 100, measured against
        // that parent: 150 - 100 = 50.
        toTarget = concatenatedMatrix();
        geom::Matrix fromTarget = targetCoordinateSpace->concatenatedMatrix();
        fromTarget.invert();
        toTarget.concat(fromTarget);
    }
    geom::Rectangle bounds;
    collectBounds(*this, toTarget, bounds);
    return bounds;
}

}  // namespace openfl::display
