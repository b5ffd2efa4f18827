/*
 * Works out places and carries out moves on a Board that the caller owns, keeping nothing between
 * calls. canSwap is the test and swap the act: swap checks nothing itself, so callers ask first. A
 * swap moves pieces only, while a turn carries the open and closed marks along too.
 */
#include "games/slot3/ring_rules.h"

#include <algorithm>

namespace et::slot3::ring {

int placeOf(int circle, int position) { return kPerCircle * (circle - 1) + position; }
int circleOf(int place) { return (place - 1) / kPerCircle + 1; }
int positionOf(int place) { return (place - 1) % kPerCircle + 1; }

// Between circles a piece keeps its position; only circle 5 allows sideways steps. Place 40 gives
// 32, 39 and 33.
std::vector<int> neighbours(int place) {
    std::vector<int> out;
    if (place < 1 || place > kPlaces) return out;
    const int c = circleOf(place), p = positionOf(place);
    if (c > 1) out.push_back(placeOf(c - 1, p));
    if (c < kCircles) out.push_back(placeOf(c + 1, p));
    // The outer circle is a path of its own, closing on itself.
    if (c == kCircles) {
        out.push_back(placeOf(c, p == 1 ? kPerCircle : p - 1));
        out.push_back(placeOf(c, p == kPerCircle ? 1 : p + 1));
    }
    return out;
}

Board startBoard() {
    Board b;
    static const int outer[kPerCircle] = {kEmpty, 1, kEmpty, 3, kEmpty, 4, kEmpty, 2};
    for (int c = 1; c <= kCircles; ++c)
        for (int p = 1; p <= kPerCircle; ++p) {
            const int at = placeOf(c, p);
            b.frame[at] = c == kCircles ? outer[p - 1] : kEmpty;
            // Circle 3 is open at odd positions, circles 2 and 4 at even ones, so no piece can
            // enter or leave circle 3 until a ring is turned.
            const bool odd = p % 2 == 1;
            if (c == kCircles) b.str[at] = kOpen;
            else if (c == 3) b.str[at] = odd ? kOpen : kClosed;
            else b.str[at] = odd ? kClosed : kOpen;
        }
    return b;
}

bool isNeighbour(int a, int b) {
    const std::vector<int> n = neighbours(a);
    return std::find(n.begin(), n.end(), b) != n.end();
}

bool canSwap(const Board& b, int from, int to) {
    if (from < 1 || from > kPlaces || to < 1 || to > kPlaces) return false;
    return isNeighbour(from, to) && b.str[from] == kOpen && b.str[to] == kOpen;
}

void swap(Board& b, int from, int to) { std::swap(b.frame[from], b.frame[to]); }

void turn(Board& b, int circle) {
    if (circle < 1 || circle >= kCircles) return;
    // Read from a copy, or position 2 would take what position 1 had just been given.
    const Board before = b;
    for (int p = 1; p <= kPerCircle; ++p) {
        const int back = p == 1 ? kPerCircle : p - 1;
        b.frame[placeOf(circle, p)] = before.frame[placeOf(circle, back)];
        b.str[placeOf(circle, p)] = before.str[placeOf(circle, back)];
    }
}

bool atGoal(const Board& b) {
    static const int inner[kPerCircle] = {kEmpty, 2, kEmpty, 4, kEmpty, 3, kEmpty, 1};
    for (int p = 1; p <= kPerCircle; ++p)
        if (b.frame[placeOf(1, p)] != inner[p - 1]) return false;
    for (int at = kPerCircle + 1; at <= kPlaces; ++at)
        if (b.frame[at] != kEmpty) return false;
    return true;
}

}  // namespace et::slot3::ring
