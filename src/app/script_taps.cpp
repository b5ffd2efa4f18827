#include "app/script_taps.h"

#include <algorithm>
#include <cstdio>

#include "app/clip_paths.h"
#include "platform/reach.h"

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
    const std::optional<Rect> shown = rt.stage.stageBounds(c);
    if (!shown || shown->empty()) return Error{pathOf(c) + " shows nothing to tap"};
    // Only the part a player can see counts: cut by the stage and by masks.
    const std::optional<Rect> b = visibleBox(rt.stage, c);
    if (!b) return Error{pathOf(c) + " has no visible part on the stage"};
    // A player aims at the middle of what they see; a shape whose middle is not
    // its own (an L-shape) says where it is tapped with a hit area.
    return Point{b->x + b->w / 2, b->y + b->h / 2};
}

Status reaches(Runtime& rt, const Clip& c, Point p) {
    if (pressReaches(rt.stage, c, p)) return {};
    const Clip* hit = rt.stage.hitTest(p);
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
