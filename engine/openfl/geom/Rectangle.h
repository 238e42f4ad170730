/*
 * A rectangle kept as corner and size, with its far edges worked out on request: x 10 and width 5
 * give right() 15.
 */
#pragma once

namespace openfl::geom {

struct Rectangle {
    double x = 0, y = 0, width = 0, height = 0;

    Rectangle() = default;
    Rectangle(double x, double y, double width, double height)
        : x(x), y(y), width(width), height(height) {}

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    bool isEmpty() const { return width <= 0 || height <= 0; }
};

}  // namespace openfl::geom
