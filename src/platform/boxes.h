#pragma once
// Axis-aligned boxes: unions and the box around a transformed rectangle.
#include <algorithm>

#include "platform/affine.h"
#include "platform/clip.h"

namespace et {

inline Rect unite(const Rect& a, const Rect& b) {
    const double x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const double x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The common part, or an empty box when there is none.
inline Rect intersect(const Rect& a, const Rect& b) {
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return Rect{};
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

inline Rect grown(const Rect& r, double by) { return Rect{r.x - by, r.y - by, r.w + 2 * by, r.h + 2 * by}; }

// The axis-aligned box around a rectangle mapped by m.
inline Rect boxAround(const Affine& m, const Rect& r) {
    const Point q[4] = {m.apply({r.x, r.y}), m.apply({r.x + r.w, r.y}), m.apply({r.x, r.y + r.h}),
                        m.apply({r.x + r.w, r.y + r.h})};
    double x0 = q[0].x, x1 = x0, y0 = q[0].y, y1 = y0;
    for (const Point& p : q) {
        x0 = std::min(x0, p.x); x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y); y1 = std::max(y1, p.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace et
