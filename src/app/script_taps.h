#pragma once
// Taps that go through normal hit-testing, as a finger would: a covered,
// hidden or input-locked clip is not tapped.
#include <optional>
#include <string>

#include "platform/result.h"
#include "platform/runtime.h"

namespace et {

// The point a finger would aim at: the centre of the clip's visible painted
// shape, or the painted point nearest to it.
Result<Point> aimAt(Runtime& rt, const Clip& c);
// Checks that a press at `p` reaches the clip (or one of its descendants).
Status reaches(Runtime& rt, const Clip& c, Point p);
Status tapClip(Runtime& rt, Clip& c);

}  // namespace et
