/*
 * A small mutable value type whose changing methods go through set() and return the point itself,
 * so calls can be chained.
 */
#pragma once
// A pair of doubles: positions, scales, offsets.

namespace flixel::math {

struct FlxPoint {
    double x = 0, y = 0;

    FlxPoint() = default;
    FlxPoint(double x, double y) : x(x), y(y) {}

    // Called without arguments, it zeroes the point.
    FlxPoint& set(double nx = 0, double ny = 0) {
        x = nx;
        y = ny;
        return *this;
    }
    FlxPoint& copyFrom(const FlxPoint& p) { return set(p.x, p.y); }
    FlxPoint& add(double dx, double dy) { return set(x + dx, y + dy); }
    FlxPoint& subtract(double dx, double dy) { return set(x - dx, y - dy); }
    bool operator==(const FlxPoint&) const = default;
};

}  // namespace flixel::math
