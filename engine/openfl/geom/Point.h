/*
 * A pair of coordinates, the origin unless given, which Matrix maps.
 */
#pragma once

namespace openfl::geom {

struct Point {
    double x = 0, y = 0;

    Point() = default;
    Point(double x, double y) : x(x), y(y) {}
};

}  // namespace openfl::geom
