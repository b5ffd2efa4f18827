#include "app/script_taps.h"

#include <algorithm>
#include <cstdio>

#include "app/clip_paths.h"

namespace et {

namespace {
std::string at(Point p) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "(%.0f, %.0f)", p.x, p.y);
    return buf;
}

bool within(const Clip* hit, const Clip& c) {
    for (const Clip* p = hit; p; p = p->parent())
        if (p == &c) return true;
    return false;
}

std::optional<Rect> intersect(const Rect& a, const Rect& b) {
    const double x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const double x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// A local mask rectangle as a box on the stage.
Rect maskOnStage(const Clip& c, const Rect& m) {
    const Affine t = Stage::toStage(c);
    const Point q[4] = {t.apply({m.x, m.y}), t.apply({m.x + m.w, m.y}), t.apply({m.x, m.y + m.h}),
                        t.apply({m.x + m.w, m.y + m.h})};
    double x0 = q[0].x, x1 = x0, y0 = q[0].y, y1 = y0;
    for (const Point& p : q) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

// The clip paints the point and no mask of its own or of an ancestor cuts it
// off: what a player sees of it there.
bool showsAt(Runtime& rt, const Clip& c, Point p) {
    if (!rt.stage.subtreePaints(c, p)) return false;
    for (const Clip* a = c.parent(); a; a = a->parent()) {
        if (!a->mask()) continue;
        const Point local = Stage::toStage(*a).inverse().apply(p);
        if (!a->mask()->contains(local.x, local.y)) return false;
    }
    return true;
}
}  // namespace

Result<Point> aimAt(Runtime& rt, const Clip& c) {
    if (!c.shownOnStage()) return Error{pathOf(c) + " is not visible"};
    std::optional<Rect> b = rt.stage.stageBounds(c);
    if (!b || b->empty()) return Error{pathOf(c) + " shows nothing to tap"};
    // Only the part a player can see counts: cut by the stage and by masks.
    b = intersect(*b, Rect{0, 0, Stage::kWidth, Stage::kHeight});
    for (const Clip* a = &c; a && b; a = a->parent())
        if (a->mask()) b = intersect(*b, maskOnStage(*a, *a->mask()));
    if (!b) return Error{pathOf(c) + " has no visible part on the stage"};
    // A player aims at the middle of what they see; a shape whose middle is not
    // its own (an L-shape) says where it is tapped with a hit area.
    return Point{b->x + b->w / 2, b->y + b->h / 2};
}

Status reaches(Runtime& rt, const Clip& c, Point p) {
    const Clip* hit = rt.stage.hitTest(p);
    if (within(hit, c)) return {};
    const std::string hit_name = hit ? pathOf(*hit) : std::string("nothing");
    // The clip itself leaves its centre empty (a ring's hole, the gap of an L):
    // a player aiming there misses it, whatever lies on top.
    if (!showsAt(rt, c, p))
        return Error{pathOf(c) + " is not hit at its centre " + at(p) + ": the tap there hit " + hit_name};
    const std::string what = " the tap at " + at(p) + " hit " + hit_name;
    // Something painted on top is a cover, whether or not it takes input itself.
    const Clip* top = rt.stage.paintedAt(p);
    if (top && !within(top, c)) return Error{pathOf(c) + " is covered by " + pathOf(*top) + ":" + what};
    return Error{pathOf(c) + " does not take input (input locked):" + what};
}

Status tapClip(Runtime& rt, Clip& c) {
    Result<Point> p = aimAt(rt, c);
    if (!p) return Error{p.error()};
    if (Status s = reaches(rt, c, p.value()); !s) return s;
    rt.stage.pointerDown(p.value());
    rt.stage.pointerUp(p.value());
    return {};
}

}  // namespace et
