/*
 * Works out which controls a tap can reach by walking the clip tree. For each visible clip that
 * listens for taps or presses, it cuts the painted bounds down to what is seen, aims at the middle
 * of that box and asks the stage's hit test whether the press arrives there.
 */
#include "platform/reach.h"

#include <algorithm>

#include "platform/boxes.h"

namespace et {

namespace {
// What of a lies in b, or nothing when they do not meet.
std::optional<Rect> meeting(const Rect& a, const Rect& b) {
    const Rect r = intersect(a, b);
    if (r.empty()) return std::nullopt;
    return r;
}

// A local mask rectangle as a box on the stage.
Rect maskOnStage(const Clip& c, const Rect& m) {
    const Affine t = Stage::toStage(c);
    const Point q[4] = {t.apply({m.x, m.y}), t.apply({m.x + m.w, m.y}), t.apply({m.x, m.y + m.h}),
                        t.apply({m.x + m.w, m.y + m.h})};
    double x0 = q[0].x, x1 = x0, y0 = q[0].y, y1 = y0;
    // The transform may turn or flip the rectangle, so any corner can be the extreme one. For a
    // turned mask the box is larger than the mask itself.
    for (const Point& p : q) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return Rect{x0, y0, x1 - x0, y1 - y0};
}

void collect(const Stage& stage, Clip& c, std::vector<Reachable>& out) {
    // A hidden clip ends the walk here, so its children are not looked at either.
    if (!c.visible()) return;
    if (c.hasListeners(EventType::Tap) || c.hasListeners(EventType::Press)) {
        if (std::optional<Rect> box = visibleBox(stage, c)) {
            const Point aim{box->x + box->w / 2, box->y + box->h / 2};
            if (pressReaches(stage, c, aim)) out.push_back(Reachable{&c, *box, aim});
        }
    }
    for (const auto& k : c.children()) collect(stage, *k, out);
}
}  // namespace

std::optional<Rect> visibleBox(const Stage& stage, const Clip& c) {
    std::optional<Rect> b = stage.stageBounds(c);
    if (!b || b->empty()) return std::nullopt;
    b = meeting(*b, Rect{0, 0, Stage::kWidth, Stage::kHeight});
    // Stops as soon as nothing is left to see.
    for (const Clip* a = &c; a && b; a = a->parent())
        if (a->mask()) b = meeting(*b, maskOnStage(*a, *a->mask()));
    return b;
}

bool pressReaches(const Stage& stage, const Clip& c, Point p) {
    // The hit may be a descendant, so the walk goes up through its parents looking for c.
    for (const Clip* hit = stage.hitTest(p); hit; hit = hit->parent())
        if (hit == &c) return true;
    return false;
}

std::vector<Reachable> reachableControls(const Stage& stage, Clip& under) {
    std::vector<Reachable> out;
    if (under.shownOnStage()) collect(stage, under, out);
    return out;
}

}  // namespace et
