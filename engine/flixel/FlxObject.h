#pragma once
// A basic with a place in the world: position, hitbox size, angle, scroll factor and simple
// motion (velocity and acceleration, integrated in update when `moves`).

#include <flixel/FlxBasic.h>
#include <flixel/math/FlxPoint.h>
#include <flixel/util/FlxAxes.h>

namespace flixel {

class FlxObject : public FlxBasic {
public:
    FlxObject(double x = 0, double y = 0, double width = 0, double height = 0)
        : x(x), y(y), width(width), height(height) {}

    double x = 0, y = 0;
    double width = 0, height = 0;  // the hitbox
    double angle = 0;              // degrees, clockwise
    math::FlxPoint scrollFactor{1, 1};

    bool moves = true;
    math::FlxPoint velocity;
    math::FlxPoint acceleration;
    math::FlxPoint maxVelocity{10000, 10000};
    double angularVelocity = 0;

    void update(double elapsed) override;

    void setPosition(double nx = 0, double ny = 0) {
        x = nx;
        y = ny;
    }
    void setSize(double w, double h) {
        width = w;
        height = h;
    }
    math::FlxPoint getPosition() const { return {x, y}; }
    math::FlxPoint getMidpoint() const { return {x + width * 0.5, y + height * 0.5}; }
    // The position on a camera's view: world position minus its scroll times the scroll factor.
    // nullptr: the object's first camera.
    virtual math::FlxPoint getScreenPosition(const FlxCamera* camera = nullptr) const;
    // Centres the hitbox in the game area along the given axes.
    FlxObject& screenCenter(util::FlxAxes axes = util::FlxAxes::XY);

protected:
    void updateMotion(double elapsed);
};

}  // namespace flixel
