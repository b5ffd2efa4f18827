#include "app/script_taps.h"

#include <cmath>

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
}  // namespace

Result<Point> aimAt(Runtime& rt, const Clip& c) {
    if (!c.shownOnStage()) return Error{pathOf(c) + " is not visible"};
    const std::optional<Rect> b = rt.stage.stageBounds(c);
    if (!b || b->empty()) return Error{pathOf(c) + " shows nothing to tap"};
    const Point centre{b->x + b->w / 2, b->y + b->h / 2};
    const Rect stage{0, 0, Stage::kWidth, Stage::kHeight};
    if (stage.contains(centre.x, centre.y) && rt.stage.subtreePaints(c, centre)) return centre;
    // A ring or an L-shape: take the painted point on stage nearest the centre.
    constexpr int kSteps = 24;
    std::optional<Point> best;
    double best_d = 0;
    for (int iy = 0; iy <= kSteps; ++iy)
        for (int ix = 0; ix <= kSteps; ++ix) {
            const Point p{b->x + b->w * ix / kSteps, b->y + b->h * iy / kSteps};
            if (!stage.contains(p.x, p.y) || !rt.stage.subtreePaints(c, p)) continue;
            const double d = std::hypot(p.x - centre.x, p.y - centre.y);
            if (!best || d < best_d) best = p, best_d = d;
        }
    if (!best) return Error{pathOf(c) + " has no painted point on the stage"};
    return *best;
}

Status reaches(Runtime& rt, const Clip& c, Point p) {
    const Clip* hit = rt.stage.hitTest(p);
    if (within(hit, c)) return {};
    if (!hit) return Error{"nothing takes input at " + at(p) + " over " + pathOf(c) + " (input locked)"};
    for (const Clip* a = c.parent(); a; a = a->parent())
        if (a == hit) return Error{pathOf(c) + " does not take input (locked); the tap at " + at(p) + " hit " + pathOf(*hit)};
    return Error{pathOf(c) + " is covered: the tap at " + at(p) + " hit " + pathOf(*hit)};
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
