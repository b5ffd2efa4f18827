// Which items the saved flags say are in the bar, and putting back in the bar
// an item a damaged record lost.
#include <algorithm>

#include "framework/game_document.h"
#include "framework/saved_game.h"
#include "platform/runtime.h"

namespace et {

bool Condition::holdsIn(const GameState& state) const {
    if (op == Op::Set) {
        const bool* at = flag.field().in(state);
        return at && *at;
    }
    const double* x = count.in(state);
    return x && (op == Op::AtMost ? *x <= bound : *x >= bound);
}

std::vector<int> heldItemsByRows(const std::vector<HeldItemRow>& rows, const GameState& state) {
    auto any = [&](const std::vector<Condition>& conditions) {
        return std::any_of(conditions.begin(), conditions.end(), [&](const Condition& c) { return c.holdsIn(state); });
    };
    // An empty list of uses (or of asides) never holds.
    auto all = [&](const std::vector<Condition>& conditions) {
        return !conditions.empty() &&
               std::all_of(conditions.begin(), conditions.end(), [&](const Condition& c) { return c.holdsIn(state); });
    };
    std::vector<int> held;
    for (const HeldItemRow& row : rows)
        if (any(row.given) && !all(row.used) && !all(row.aside)) held.push_back(row.item);
    return held;
}

void SavedGame::restoreHeldItems() {
    if (doc_.layout_.held_items.empty()) return;
    // Only missing items are added. An item held that the flags say is used
    // up stays: an extra item blocks nothing, while taking one away on the
    // word of a damaged flag could leave a puzzle without its piece.
    for (int n : heldItemsByRows(doc_.layout_.held_items, doc_.state())) {
        if (n < 1 || n > doc_.layout_.total) continue;
        if (std::find(doc_.order().begin(), doc_.order().end(), n) != doc_.order().end()) continue;
        doc_.order().push_back(n);
        if (doc_.runtime())
            doc_.runtime()->log.line(std::string(doc_.state().storeName()) + ": item " + std::to_string(n) +
                                " is taken and not used up but was not in the saved bar; put it back");
    }
}

}  // namespace et
