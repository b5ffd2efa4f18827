#pragma once
// When one item is in the bar, read from the state's fields: given once any
// of `given` holds, used up once every one of `used` holds (an item used in
// several places leaves the bar at the last of them; an empty `used` never
// holds), and out of it for the moment while every one of `aside` holds
// (shown in the open close-up, or none of a count left; an empty `aside`
// never holds).
#include <utility>
#include <vector>

#include "framework/game_flags.h"

namespace et {

// A flag that is set, or a count within a bound (`Count{&MyVar2::IconCount} <= 0`).
struct Condition {
    enum class Op { Set, AtMost, AtLeast };
    Flag flag;
    Count count;
    Op op = Op::Set;
    double bound = 0;

    Condition(Flag f) : flag(std::move(f)) {}  // NOLINT: a flag is the plain condition
    Condition(Count c, Op o, double b) : count(std::move(c)), op(o), bound(b) {}
    bool isFlag() const { return op == Op::Set; }
    bool holdsIn(const GameState& state) const;
};
inline Condition operator<=(Count c, double bound) { return {std::move(c), Condition::Op::AtMost, bound}; }
inline Condition operator>=(Count c, double bound) { return {std::move(c), Condition::Op::AtLeast, bound}; }

struct HeldItemRow {
    int item = 0;
    std::vector<Condition> given;
    std::vector<Condition> used;
    std::vector<Condition> aside;
};

// The items the rows say are in the bar of a game in `state`, in row order.
std::vector<int> heldItemsByRows(const std::vector<HeldItemRow>& rows, const GameState& state);

}  // namespace et
