#pragma once
// Taps that go through normal hit-testing, as a finger would: a covered,
// hidden or input-locked clip is not tapped.
#include <optional>
#include <string>

#include "platform/result.h"
#include "platform/runtime.h"

namespace et {

// The point a finger would aim at: the centre of the box of what is visible
// of the clip (cut by the stage edges and by masks).
Result<Point> aimAt(Runtime& rt, const Clip& c);
// Checks that a press at `p`, the clip's centre, reaches the clip (or one of
// its descendants); if not, says why: the clip leaves its centre empty, is
// covered there, or does not take input.
Status reaches(Runtime& rt, const Clip& c, Point p);
Status tapClip(Runtime& rt, Clip& c);

}  // namespace et
