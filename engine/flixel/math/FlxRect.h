/*
 * Holds a position and size and answers edge, overlap and containment questions from them.
 */
#pragma once
// An axis-aligned rectangle in doubles.

namespace flixel::math {

struct FlxRect {
    double x = 0, y = 0, width = 0, height = 0;

    FlxRect() = default;
    FlxRect(double x, double y, double width, double height)
        : x(x), y(y), width(width), height(height) {}

    FlxRect& set(double nx = 0, double ny = 0, double w = 0, double h = 0) {
        x = nx;
        y = ny;
        width = w;
        height = h;
        return *this;
    }
    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
    // Strict comparisons: rectangles that only share an edge do not overlap, such as x 0..10
    // beside x 10..20.
    bool overlaps(const FlxRect& r) const {
        return r.x + r.width > x && r.x < x + width && r.y + r.height > y && r.y < y + height;
    }
    // Unlike overlaps(), the edges count here: with x 0 and width 10, a point at px 10 is inside.
    bool containsPoint(double px, double py) const {
        return px >= x && px <= x + width && py >= y && py <= y + height;
    }
    bool operator==(const FlxRect&) const = default;
};

}  // namespace flixel::math
