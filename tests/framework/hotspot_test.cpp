// The one table of ring sizes: the ring nearest a place's box, among the sizes a game's
// art draws (the workshop draws none above 80, so its large boxes keep an 80 ring).
#include <gtest/gtest.h>

#include "framework/hotspot.h"

namespace et {
namespace {

TEST(HotspotRings, TheNearestRingUpToTheGamesLargest) {
    struct Case {
        double box;
        int largest;
        int radius;
    } const cases[] = {
        {60, 120, 30},   {90, 120, 45}, {112, 120, 60}, {170, 120, 80},
        {250, 120, 120}, {250, 80, 80}, {200, 80, 80},  {75, 120, 30},  // a tie goes to the smaller ring
        {400, 45, 45},   {100, 0, 0},                                   // a game without rings gets none
    };
    for (const Case& c : cases)
        EXPECT_EQ(ringRadiusFor(c.box, c.largest), c.radius) << "box " << c.box << ", up to " << c.largest;
}

}  // namespace
}  // namespace et
