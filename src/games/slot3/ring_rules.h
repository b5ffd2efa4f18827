#pragma once
// The ring puzzle's board as plain data: forty places on five circles of
// eight, each showing a piece (1 to 4) or nothing (5), each open (1) or
// closed (2). Circle c position p is place 8 (c - 1) + p; circle 1 is the
// innermost, circle 5 never turns.
#include <array>
#include <vector>

namespace et::slot3::ring {

inline constexpr int kCircles = 5;
inline constexpr int kPerCircle = 8;
inline constexpr int kPlaces = kCircles * kPerCircle;
inline constexpr int kEmpty = 5;
inline constexpr int kOpen = 1, kClosed = 2;

int placeOf(int circle, int position);
int circleOf(int place);
int positionOf(int place);
// The places a piece on `place` can step to, if they are open.
std::vector<int> neighbours(int place);

struct Board {
    std::array<int, kPlaces + 1> frame{};  // [0] unused
    std::array<int, kPlaces + 1> str{};
};
Board startBoard();
bool isNeighbour(int a, int b);
// A selected piece on `from` may change places with `to`.
bool canSwap(const Board& b, int from, int to);
void swap(Board& b, int from, int to);
// Circle `circle` (1 to 4) turns one position on: position p takes what p - 1 had.
void turn(Board& b, int circle);
// Pieces 2, 4, 3, 1 on positions 2, 4, 6, 8 of circle 1, every other place empty.
bool atGoal(const Board& b);

}  // namespace et::slot3::ring
