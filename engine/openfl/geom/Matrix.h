#pragma once
// A 2D affine transform: a point (x, y) maps to (a x + c y + tx, b x + d y + ty).
// concat(m) applies this transform first and then m, as a child's matrix concatenated with its
// parent's gives the child's place in the parent's space.

#include <openfl/geom/Point.h>

#include <cmath>

namespace openfl::geom {

struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    Matrix() = default;
    Matrix(double a, double b, double c, double d, double tx, double ty)
        : a(a), b(b), c(c), d(d), tx(tx), ty(ty) {}

    void identity() { *this = Matrix(); }
    Matrix clone() const { return *this; }

    // this := this followed by m.
    void concat(const Matrix& m) {
        *this = Matrix(a * m.a + b * m.c, a * m.b + b * m.d, c * m.a + d * m.c, c * m.b + d * m.d,
                       tx * m.a + ty * m.c + m.tx, tx * m.b + ty * m.d + m.ty);
    }

    // The inverse; a transform that cannot be inverted (determinant 0) becomes the one that
    // maps everything to the origin (a = b = c = d = tx = ty = 0), and false is returned.
    bool invert() {
        const double det = a * d - b * c;
        if (det == 0 || !std::isfinite(det)) {
            *this = Matrix(0, 0, 0, 0, 0, 0);
            return false;
        }
        const Matrix m = *this;
        a = m.d / det;
        b = -m.b / det;
        c = -m.c / det;
        d = m.a / det;
        tx = -(a * m.tx + c * m.ty);
        ty = -(b * m.tx + d * m.ty);
        return true;
    }

    Point transformPoint(const Point& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    // The linear part only (no translation).
    Point deltaTransformPoint(const Point& p) const {
        return {a * p.x + c * p.y, b * p.x + d * p.y};
    }

    void translate(double dx, double dy) {
        tx += dx;
        ty += dy;
    }
    // Rotation by an angle in radians, after the current transform.
    void rotate(double radians) {
        const double cs = std::cos(radians), sn = std::sin(radians);
        concat(Matrix(cs, sn, -sn, cs, 0, 0));
    }
    void scale(double sx, double sy) { concat(Matrix(sx, 0, 0, sy, 0, 0)); }

    bool operator==(const Matrix&) const = default;
};

}  // namespace openfl::geom
