// The ring puzzle's board: who neighbours whom, which steps are allowed, what a turn
// carries, and that the way the puzzle's own notes describe does reach the goal.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "games/slot3/ring_rules.h"

namespace et::slot3::ring {
namespace {

std::vector<int> sorted(std::vector<int> v) {
    std::sort(v.begin(), v.end());
    return v;
}

TEST(RingRules, NeighboursFollowTheCirclesAndTheOuterPath) {
    const std::pair<int, std::vector<int>> cases[] = {
        {1, {9}},           {8, {16}},          {9, {1, 17}},       {20, {12, 28}},
        {32, {24, 40}},     {33, {25, 34, 40}}, {36, {28, 35, 37}}, {40, {32, 33, 39}},
        {0, {}},            {41, {}},
    };
    for (const auto& [place, want] : cases) EXPECT_EQ(sorted(neighbours(place)), want) << "place " << place;
}

TEST(RingRules, StartLayoutHasTheFourPiecesOnTheOuterCircle) {
    const Board b = startBoard();
    EXPECT_EQ(b.frame[34], 1);
    EXPECT_EQ(b.frame[36], 3);
    EXPECT_EQ(b.frame[38], 4);
    EXPECT_EQ(b.frame[40], 2);
    int pieces = 0;
    for (int at = 1; at <= kPlaces; ++at) pieces += b.frame[at] != kEmpty;
    EXPECT_EQ(pieces, 4);
    // Circle 3 is open where the others are closed.
    EXPECT_EQ(b.str[placeOf(1, 1)], kClosed);
    EXPECT_EQ(b.str[placeOf(1, 2)], kOpen);
    EXPECT_EQ(b.str[placeOf(3, 1)], kOpen);
    EXPECT_EQ(b.str[placeOf(3, 2)], kClosed);
    EXPECT_FALSE(atGoal(b));
}

TEST(RingRules, AStepNeedsANeighbourAndBothPlacesOpen) {
    const Board b = startBoard();
    struct Case {
        int from, to;
        bool allowed;
    } const cases[] = {
        {34, 33, true},   // along the outer path
        {34, 26, true},   // inward onto an open place of circle 4
        {36, 28, true},
        {34, 35, true},
        {34, 18, false},  // two circles in: not a neighbour
        {34, 37, false},  // two places along: not a neighbour
        {33, 25, false},  // circle 4 position 1 is closed
        {26, 18, false},  // circle 3 position 2 is closed
        {0, 1, false},
        {40, 41, false},
    };
    for (const Case& c : cases) EXPECT_EQ(canSwap(b, c.from, c.to), c.allowed) << c.from << " -> " << c.to;
}

TEST(RingRules, ATurnCarriesPiecesAndOpenPlacesOnePositionOn) {
    Board b = startBoard();
    b.frame[placeOf(2, 8)] = 4;
    turn(b, 2);
    EXPECT_EQ(b.frame[placeOf(2, 1)], 4) << "position 8 comes round to 1";
    EXPECT_EQ(b.frame[placeOf(2, 8)], kEmpty);
    EXPECT_EQ(b.str[placeOf(2, 1)], kOpen);
    EXPECT_EQ(b.str[placeOf(2, 2)], kClosed);
    const Board before = b;
    turn(b, 5);  // the outer circle never turns
    turn(b, 0);
    EXPECT_EQ(b.frame, before.frame);
    EXPECT_EQ(b.str, before.str);
    for (int i = 0; i < 7; ++i) turn(b, 2);
    EXPECT_EQ(b.frame[placeOf(2, 8)], 4) << "eight turns come full circle";
}

TEST(RingRules, TheWayInReachesTheGoalAndNoSooner) {
    Board b = startBoard();
    turn(b, 3);
    const std::pair<int, int> steps[] = {
        {34, 33}, {33, 40}, {33, 34},            // pieces 1 and 2 change places round the outer path
        {36, 37}, {37, 38}, {37, 36},            // pieces 3 and 4 likewise
        {40, 32}, {32, 24}, {24, 16}, {16, 8},   // piece 1 straight in
        {34, 26}, {26, 18}, {18, 10}, {10, 2},   // piece 2
        {36, 28}, {28, 20}, {20, 12}, {12, 4},   // piece 4
        {38, 30}, {30, 22}, {22, 14}, {14, 6},   // piece 3
    };
    for (const auto& [from, to] : steps) {
        EXPECT_FALSE(atGoal(b));
        ASSERT_TRUE(canSwap(b, from, to)) << from << " -> " << to;
        swap(b, from, to);
    }
    EXPECT_TRUE(atGoal(b));
    swap(b, 8, 16);
    EXPECT_FALSE(atGoal(b)) << "a piece left the centre";
}

}  // namespace
}  // namespace et::slot3::ring
