// Every clue before its lock: each game's solve order is walked step by step,
// over the game's own rows of when an item is in the bar. A lock's step may
// need a clue only once a step at or before it has shown it, and a place may
// use an item only while the rows say it is held; a clue or an item that comes
// later fails, naming both steps. The table's conditions and clue flags must be
// fields of the game's state class, so a misspelt name cannot pass unread.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

#include "framework/game_document.h"
#include "framework/solve_order.h"
#include "games/slot_games.h"
#include "render/asset_paths.h"

namespace et {
namespace {

SolveOrder loadTable(int slot) {
    std::ifstream in(findAssetsRoot() / ("slot" + std::to_string(slot)) / "solve_order.json");
    std::stringstream bytes;
    bytes << in.rdbuf();
    Result<SolveOrder> order = parseSolveOrder(bytes.str());
    EXPECT_TRUE(order) << "slot " << slot << ": " << (order ? "" : order.error());
    return order ? order.value() : SolveOrder{};
}

// The step at or after `from` that shows `clue`, if any.
const SolveStep* laterShowing(const SolveOrder& order, std::size_t from, const std::string& clue) {
    for (std::size_t i = from; i < order.steps.size(); ++i)
        for (const std::string& c : order.steps[i].shows)
            if (c == clue) return &order.steps[i];
    return nullptr;
}

// What is wrong with the order, one line each.
std::vector<std::string> cluesAndItemsInOrder(const SolveOrder& order, const std::vector<HeldItemRow>& rows,
                                              const FieldSet& state) {
    std::vector<std::string> problems;
    std::map<std::string, nlohmann::json> set;  // the fields the steps so far have set
    const FieldLookup field = [&set](const std::string& name) -> std::optional<nlohmann::json> {
        const auto it = set.find(name);
        return it == set.end() ? std::nullopt : std::optional<nlohmann::json>(it->second);
    };
    std::vector<std::string> shown;
    for (std::size_t i = 0; i < order.steps.size(); ++i) {
        const SolveStep& step = order.steps[i];
        shown.insert(shown.end(), step.shows.begin(), step.shows.end());
        for (const std::string& clue : step.needs) {
            if (std::find(shown.begin(), shown.end(), clue) != shown.end()) continue;
            const SolveStep* later = laterShowing(order, i + 1, clue);
            problems.push_back("the lock of step " + step.id + " needs the clue \"" + clue + "\", " +
                               (later ? "shown only later, at step " + later->id : "shown at no step"));
        }
        for (const std::string& condition : step.done_when) {
            const std::string name = conditionField(condition);
            if (!state.get(name)) {
                problems.push_back("step " + step.id + " reads \"" + name + "\", which the game does not have");
                continue;
            }
            // A place that uses an item up: the item must be in the bar by now.
            for (const HeldItemRow& row : rows) {
                if (std::find(row.used.begin(), row.used.end(), condition) == row.used.end()) continue;
                const std::vector<int> held = heldItemsByRows(rows, field);
                if (std::find(held.begin(), held.end(), row.item) == held.end())
                    problems.push_back("step " + step.id + " uses item " + std::to_string(row.item) +
                                       " (" + condition + ") before any step gives it");
            }
            const std::size_t op = condition.find(">=");
            if (op == std::string::npos) set[name] = true;
            else set[name] = std::stod(condition.substr(op + 2));
        }
        for (const std::string& clue : step.shows)
            if (const std::optional<nlohmann::json> v = state.get(clue); v && !v->is_boolean())
                problems.push_back("step " + step.id + " shows \"" + clue + "\", a field that is no flag");
    }
    return problems;
}

TEST(ClueBeforeLock, EveryGamesClueAndItemComeBeforeTheirLock) {
    const std::vector<SlotGame>& games = slotGames();
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        const SolveOrder order = loadTable(slot);
        ASSERT_FALSE(order.steps.empty());
        const std::unique_ptr<GameDocument> doc = games[static_cast<std::size_t>(slot)].make();
        for (const std::string& p : cluesAndItemsInOrder(order, doc->layout().held_items, games[static_cast<std::size_t>(slot)].fields()))
            ADD_FAILURE() << p;
        // A lock whose clue is in the game's own flags names that flag.
        std::size_t needs = 0;
        for (const SolveStep& s : order.steps) needs += s.needs.size();
        EXPECT_GE(needs, 3u) << "every game has locks with clues";
    }
}

// The check itself, on a small table whose clue and item come too late.
TEST(ClueBeforeLock, ALateClueOrItemIsNamedWithBothSteps) {
    FieldSet state;
    bool a = false, b = false, c = false, taken = false;
    state.add<bool>("a", a, false);
    state.add<bool>("b", b, false);
    state.add<bool>("c", c, false);
    state.add<bool>("obj1_taken", taken, false);
    const std::vector<HeldItemRow> rows = {{1, {"obj1_taken"}, {"b"}}};
    auto step = [](std::string id, std::vector<std::string> done, std::vector<std::string> shows, std::vector<std::string> needs) {
        return SolveStep{.id = std::move(id), .done_when = std::move(done), .texts = {"w", "d", "a"},
                         .shows = std::move(shows), .needs = std::move(needs)};
    };
    struct Case {
        const char* what;
        SolveOrder order;
        std::vector<std::string> problems;
    };
    const Case cases[] = {
        {"in order", SolveOrder{{step("clue", {"a"}, {"code"}, {}), step("lock", {"c"}, {}, {"code"}),
                                 step("pick", {"obj1_taken"}, {}, {}), step("use", {"b"}, {}, {})}},
         {}},
        {"clue on the lock itself", SolveOrder{{step("board", {"a"}, {"pairs"}, {"pairs"})}}, {}},
        {"clue later", SolveOrder{{step("lock", {"c"}, {}, {"code"}), step("clue", {"a"}, {"code"}, {})}},
         {"the lock of step lock needs the clue \"code\", shown only later, at step clue"}},
        {"clue nowhere", SolveOrder{{step("lock", {"c"}, {}, {"code"})}},
         {"the lock of step lock needs the clue \"code\", shown at no step"}},
        {"item later", SolveOrder{{step("use", {"b"}, {}, {}), step("pick", {"obj1_taken"}, {}, {})}},
         {"step use uses item 1 (b) before any step gives it"}},
        {"item in the same step, taken first", SolveOrder{{step("both", {"obj1_taken", "b"}, {}, {})}}, {}},
        {"misspelt flag", SolveOrder{{step("typo", {"obj1_takne"}, {}, {})}},
         {"step typo reads \"obj1_takne\", which the game does not have"}},
    };
    for (const Case& k : cases) EXPECT_EQ(cluesAndItemsInOrder(k.order, rows, state), k.problems) << k.what;
}

}  // namespace
}  // namespace et
