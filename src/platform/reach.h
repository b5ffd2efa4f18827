#pragma once
// What a finger can reach on the stage, asked of the stage's own hit-testing:
// where a player aims at a clip, whether a tap there reaches it, and every
// control a tap reaches now. The hotspot reveal, keyboard focus and the
// scripts' taps share these answers, so none can offer what a tap misses.
#include <optional>
#include <vector>

#include "platform/stage.h"

namespace et {

// The box of what a player sees of a shown clip, on the stage: its painted
// bounds cut by the stage's edges and by its own and its ancestors' masks.
std::optional<Rect> visibleBox(const Stage& stage, const Clip& c);
// Whether a press at the stage point lands on the clip or one of its descendants.
bool pressReaches(const Stage& stage, const Clip& c, Point p);

// A control a tap reaches: the clip and where the finger aims at it.
struct Reachable {
    Clip* clip = nullptr;
    Rect box;  // what is seen of it, on the stage
    Point aim;
};
// Every clip under `under` (shown) with a press or tap handler that a tap at
// the middle of its visible box reaches, in the order they are painted.
std::vector<Reachable> reachableControls(const Stage& stage, Clip& under);

}  // namespace et
