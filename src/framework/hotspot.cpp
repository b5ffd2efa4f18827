/*
 * Builds ring clips that take taps on a disc, choosing the ring size nearest a box and scaling it
 * to fit.
 */
#include "framework/hotspot.h"

#include <cmath>

#include "framework/art_clip.h"

namespace et {

std::unique_ptr<Clip> hotspotClip(const std::string& art_id, double diameter) {
    auto c = artClip(art_id);
    c->setHitArea(Rect{0, 0, diameter, diameter}, Clip::HitShape::Disc);
    return c;
}

int ringRadiusFor(double box, int largest) {
    int best = 0;
    // Only a strictly nearer ring replaces the best, so a tie keeps the smaller: a box of 105 is
    // 15 from both 90 and 120, and gets radius 45.
    for (int r : kRingRadii)
        if (r <= largest && (best == 0 || std::abs(2 * r - box) < std::abs(2 * best - box))) best = r;
    return best;
}

Placement hotspotPlacement(const Rect& box, std::string name, const std::string& art_prefix, int largest, int first,
                           int last) {
    const int r = ringRadiusFor(box.w, largest);
    const double d = 2.0 * r;
    return placementIn(
        box, std::move(name), [art = art_prefix + std::to_string(r), d] { return hotspotClip(art, d); }, first, last,
        d > 0 ? d : 80);
}

}  // namespace et
