// Each game's rows of when an item is in the bar, checked against its
// walkthrough: wherever the game has settled after a line of it, the bar the
// rows predict from the flags a save would write is the bar it would write.
#include <gtest/gtest.h>

#include <cstdlib>
#include <iostream>
#include <set>

#include <nlohmann/json.hpp>

#include "framework/game_document.h"
#include "walkthrough_lines.h"

namespace et {
namespace {

std::set<int> savedBar(const nlohmann::json& record) {
    std::set<int> bar;
    for (const nlohmann::json& n : record["array"])
        if (n.is_number_integer()) bar.insert(n.get<int>());
    return bar;
}

std::string show(const std::set<int>& items) {
    std::string out = "{";
    for (int n : items) out += " " + std::to_string(n);
    return out + " }";
}

class HeldItemsWalkthrough : public ::testing::TestWithParam<const char*> {};

TEST_P(HeldItemsWalkthrough, TheRowsPredictTheSavedBarAtEverySave) {
    // Set to print every saved bar and the flags that changed on the way.
    const bool trace = std::getenv("ET_HELD_TRACE") != nullptr;
    nlohmann::json last = nlohmann::json::object();
    int compared = 0, mismatches = 0;
    auto check = [&](App& app) {
        auto* doc = dynamic_cast<GameDocument*>(app.gameDocument());
        if (!doc || !doc->isSceneFrame(doc->currentFrame())) return;
        if (!doc->childrenInputEnabled()) return;
        // What a save at this moment would write: the state's fields and the order.
        const FieldSet& state = doc->state().fields();
        nlohmann::json record = nlohmann::json::object();
        for (const FieldSet::Field& f : state.fields()) record[f.name] = f.get();
        record["array"] = doc->order();
        if (record == last) return;
        if (trace) {
            std::cout << "bar" << show(savedBar(record));
            for (const auto& [key, value] : record.items())
                if ((!last.contains(key) || last[key] != value) && (value.is_boolean() || value.is_number()))
                    std::cout << " " << key << "=" << value.dump();
            std::cout << "\n";
        }
        last = record;
        ++compared;
        const std::vector<int> rows = heldItemsByRows(doc->layout().held_items, doc->state());
        const std::set<int> predicted(rows.begin(), rows.end()), saved = savedBar(record);
        if (predicted != saved && mismatches++ < 5)
            ADD_FAILURE() << "state " << compared << ": the rows predict " << show(predicted) << ", the bar is " << show(saved);
    };
    // Line by line, so each state compared is one the script settled on (a
    // wait ran out, a tap was answered) rather than one mid-animation, and
    // not while the game holds off the player's taps.
    testing::playLineByLine(GetParam(), [&](App& app, int) {
        check(app);
        return true;
    });
    // The walkthrough moves the state often: a check that never compared would prove nothing.
    EXPECT_GT(compared, 10);
}

INSTANTIATE_TEST_SUITE_P(EveryGame, HeldItemsWalkthrough,
                         ::testing::Values("slot1_walkthrough.et", "slot2_walkthrough.et", "slot3_walkthrough.et"),
                         [](const auto& info) { return std::string(info.param).substr(0, 5); });

}  // namespace
}  // namespace et
