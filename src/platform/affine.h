#pragma once
// 2-D affine transforms between a clip's own coordinates and the stage's.
#include <cmath>
#include <numbers>

namespace et {

struct Point {
    double x = 0, y = 0;
};

struct Affine {
    // Maps (x, y) to (a*x + c*y + e, b*x + d*y + f).
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    // The transform a clip's properties describe: scale, then rotate, then move.
    static Affine of(double x, double y, double sx, double sy, double rotation_deg) {
        // Most clips are not turned: no sine and cosine asked for on each repaint.
        if (rotation_deg == 0) return Affine{sx, 0, 0, sy, x, y};
        const double r = rotation_deg * std::numbers::pi / 180.0;
        const double cs = std::cos(r), sn = std::sin(r);
        return Affine{cs * sx, sn * sx, -sn * sy, cs * sy, x, y};
    }
    Affine then(const Affine& outer) const {  // outer after this
        return Affine{outer.a * a + outer.c * b, outer.b * a + outer.d * b,
                      outer.a * c + outer.c * d, outer.b * c + outer.d * d,
                      outer.a * e + outer.c * f + outer.e, outer.b * e + outer.d * f + outer.f};
    }
    Point apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    bool invertible() const { return std::abs(a * d - b * c) > 1e-12; }
    Affine inverse() const {
        const double det = a * d - b * c;
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        return Affine{ia, ib, ic, id, -(ia * e + ic * f), -(ib * e + id * f)};
    }
};

}  // namespace et
