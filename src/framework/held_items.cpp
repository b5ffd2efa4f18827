// Which items the saved flags say are in the bar, and putting back in the bar
// an item a damaged record lost.
#include <algorithm>

#include "framework/game_document.h"
#include "framework/saved_game.h"
#include "framework/solve_order.h"
#include "platform/runtime.h"

namespace et {

// The conditions are read as the solve order reads its steps (framework/solve_order.h).
std::string conditionField(const std::string& condition) { return condition.substr(0, condition.find_first_of("<>")); }

std::vector<int> heldItemsByRows(const std::vector<HeldItemRow>& rows, const FieldLookup& field) {
    std::vector<int> held;
    for (const HeldItemRow& row : rows) {
        const bool given = std::any_of(row.given.begin(), row.given.end(), [&](const std::string& c) { return conditionHolds(c, field); });
        auto all = [&](const std::vector<std::string>& conditions) {
            return !conditions.empty() &&
                   std::all_of(conditions.begin(), conditions.end(), [&](const std::string& c) { return conditionHolds(c, field); });
        };
        if (given && !all(row.used) && !all(row.aside)) held.push_back(row.item);
    }
    return held;
}

void SavedGame::restoreHeldItems() {
    FieldSet* state = doc_.layout_.state.fields;
    if (!state || doc_.layout_.held_items.empty()) return;
    // Only missing items are added. An item held that the flags say is used
    // up stays: an extra item blocks nothing, while taking one away on the
    // word of a damaged flag could leave a puzzle without its piece.
    for (int n : heldItemsByRows(doc_.layout_.held_items, [state](const std::string& name) { return state->get(name); })) {
        if (n < 1 || n > doc_.layout_.total) continue;
        if (std::find(doc_.order().begin(), doc_.order().end(), n) != doc_.order().end()) continue;
        doc_.order().push_back(n);
        if (doc_.runtime())
            doc_.runtime()->log.line(doc_.layout_.store_name + ": item " + std::to_string(n) +
                                " is taken and not used up but was not in the saved bar; put it back");
    }
}

}  // namespace et
