#pragma once
// Art shapes for tests: each art id is a plain rectangle in its own coordinates.
#include <map>
#include <string>

#include "platform/art_shapes.h"
#include "platform/stage.h"

namespace et {

class BoxShapes : public ArtShapes {
public:
    void define(const std::string& art_id, Rect r) { boxes_[art_id] = r; }
    Rect bounds(const std::string& art_id) override {
        auto it = boxes_.find(art_id);
        return it == boxes_.end() ? Rect{} : it->second;
    }
    bool contains(const std::string& art_id, double x, double y) override { return bounds(art_id).contains(x, y); }
    // Rectangles in stage space (no rotation support: tests keep boxes axis-aligned).
    bool overlap(const Clip& a, const Clip& b) override {
        if (!a.shownOnStage() || !b.shownOnStage()) return false;
        const Rect ra = stageBox(a), rb = stageBox(b);
        return !ra.empty() && !rb.empty() && ra.x < rb.x + rb.w && rb.x < ra.x + ra.w && ra.y < rb.y + rb.h &&
               rb.y < ra.y + ra.h;
    }

private:
    Rect stageBox(const Clip& c) {
        const Rect r = bounds(c.art());
        const Affine m = Stage::toStage(c);
        const Point p0 = m.apply({r.x, r.y}), p1 = m.apply({r.x + r.w, r.y + r.h});
        return Rect{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::abs(p1.x - p0.x), std::abs(p1.y - p0.y)};
    }
    std::map<std::string, Rect> boxes_;
};

}  // namespace et
