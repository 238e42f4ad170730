/*
 * Moves objects by their velocity and acceleration, and converts their world position into a
 * camera's view or the middle of the game area.
 */
#include <flixel/FlxCamera.h>
#include <flixel/FlxG.h>
#include <flixel/FlxObject.h>

#include <algorithm>

namespace flixel {

namespace {
// max must not be negative, since std::clamp needs its lower bound first.
double bounded(double v, double max) {
    return std::clamp(v, -max, max);
}
}  // namespace

void FlxObject::update(double elapsed) {
    if (moves)
        updateMotion(elapsed);
}

void FlxObject::updateMotion(double elapsed) {
    // Half the velocity change before moving and half after: exact for constant acceleration.
    const double dvx =
        0.5 * (bounded(velocity.x + acceleration.x * elapsed, maxVelocity.x) - velocity.x);
    const double dvy =
        0.5 * (bounded(velocity.y + acceleration.y * elapsed, maxVelocity.y) - velocity.y);
    velocity.x += dvx;
    velocity.y += dvy;
    // From rest, with acceleration 100 and a step of 0.1, dvx is 5: x moves by 0.5 and the
    // velocity ends at 10.
    x += velocity.x * elapsed;
    y += velocity.y * elapsed;
    velocity.x += dvx;
    velocity.y += dvy;
    angle += angularVelocity * elapsed;
}

math::FlxPoint FlxObject::getScreenPosition(const FlxCamera* cam) const {
    if (!cam) {
        auto first = camera();
        cam = first.get();
    }
    math::FlxPoint p{x, y};
    // World x 100 with scroll 40 and factor 0.5 gives 80. Without a camera the world position is
    // returned.
    if (cam)
        p.subtract(cam->scroll.x * scrollFactor.x, cam->scroll.y * scrollFactor.y);
    return p;
}

FlxObject& FlxObject::screenCenter(util::FlxAxes axes) {
    if (util::hasX(axes))
        x = (FlxG::width - width) / 2.0;
    if (util::hasY(axes))
        y = (FlxG::height - height) / 2.0;
    return *this;
}

}  // namespace flixel
