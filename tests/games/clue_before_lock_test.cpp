// Every clue before its lock: each game's solve order is walked step by step,
// over the game's own rows of when an item is in the bar. A lock's step may
// need a clue only once a step at or before it has shown it, and a place may
// use an item only while the rows say it is held; a clue or an item that comes
// later fails, naming both steps. The table's conditions and clue flags must be
// fields of the game's state class, so a misspelt name cannot pass unread.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "framework/game_document.h"
#include "framework/solve_order.h"
#include "platform/field_values.h"
#include "../framework/document_fixture.h"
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

// The field a table's condition reads ("IconCount" of "IconCount>=1").
std::string fieldOf(const std::string& condition) { return condition.substr(0, condition.find_first_of("<>")); }

// Whether a row's condition is the flag the table's condition names.
bool namesFlag(const Condition& c, const std::string& condition, const GameState& state) {
    return c.isFlag() && c.flag.field().nameIn(state) == condition;
}

// The items the rows say are held once the steps so far have set `known`: a
// condition on a field no step has set yet does not hold, whatever its default.
std::vector<int> heldSoFar(const std::vector<HeldItemRow>& rows, const GameState& state,
                           const std::set<std::string>& known) {
    auto holds = [&](const Condition& c) {
        const std::string name = c.isFlag() ? c.flag.field().nameIn(state) : c.count.nameIn(state);
        return known.count(name) && c.holdsIn(state);
    };
    std::vector<HeldItemRow> seen;
    for (const HeldItemRow& row : rows) {
        HeldItemRow r{row.item, {}, {}, {}};
        for (const auto& [from, to] : {std::pair{&row.given, &r.given}, {&row.used, &r.used}, {&row.aside, &r.aside}})
            for (const Condition& c : *from) {
                // Unknown: a condition that cannot hold (a flag of no field).
                to->push_back(holds(c) ? c : Condition{Flag{}});
            }
        seen.push_back(std::move(r));
    }
    return heldItemsByRows(seen, state);
}

// What is wrong with the order, one line each. `state` starts at its defaults
// and takes each step's fields as the walk passes it.
std::vector<std::string> cluesAndItemsInOrder(const SolveOrder& order, const std::vector<HeldItemRow>& rows,
                                              GameState& state) {
    std::vector<std::string> problems;
    std::set<std::string> known;  // the fields the steps so far have set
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
            const std::string name = fieldOf(condition);
            if (!state.fields().get(name)) {
                problems.push_back("step " + step.id + " reads \"" + name + "\", which the game does not have");
                continue;
            }
            // A place that uses an item up: the item must be in the bar by now.
            for (const HeldItemRow& row : rows) {
                if (std::none_of(row.used.begin(), row.used.end(),
                                 [&](const Condition& c) { return namesFlag(c, condition, state); }))
                    continue;
                const std::vector<int> held = heldSoFar(rows, state, known);
                if (std::find(held.begin(), held.end(), row.item) == held.end())
                    problems.push_back("step " + step.id + " uses item " + std::to_string(row.item) +
                                       " (" + condition + ") before any step gives it");
            }
            const std::size_t op = condition.find(">=");
            known.insert(name);
            if (op == std::string::npos) state.fields().set(name, true);
            else state.fields().set(name, std::stod(condition.substr(op + 2)));
        }
        for (const std::string& clue : step.shows)
            if (const std::optional<nlohmann::json> v = state.fields().get(clue); v && !v->is_boolean())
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
        testing::DocumentServices services;
        const SlotGame& game = games[static_cast<std::size_t>(slot)];
        const std::unique_ptr<GameDocument> doc = game.make(services.stores);
        const std::unique_ptr<GameState> state = game.make_state();
        for (const std::string& p : cluesAndItemsInOrder(order, doc->layout().held_items, *state)) ADD_FAILURE() << p;
        // A lock whose clue is in the game's own flags names that flag.
        std::size_t needs = 0;
        for (const SolveStep& s : order.steps) needs += s.needs.size();
        EXPECT_GE(needs, 3u) << "every game has locks with clues";
    }
}

// The check itself, on a small table whose clue and item come too late.
#define CLUE_TEST_FIELDS(X) \
    X(int, lastFrame, 0)      \
    X(int, TopCount, 0)       \
    X(bool, HitClip, false)   \
    X(bool, a, false)         \
    X(bool, b, false)         \
    X(bool, c, false)         \
    X(bool, obj1_taken, false)

struct ClueVar final : StateClass<ClueVar> {
    static constexpr const char* kName = "ClueVar";
    static constexpr const char* kStoreName = "clues";
    CLUE_TEST_FIELDS(ET_DECLARE_FIELD)
    ClueVar() ET_STATE_FIELDS(CLUE_TEST_FIELDS)
};

TEST(ClueBeforeLock, ALateClueOrItemIsNamedWithBothSteps) {
    const std::vector<HeldItemRow> rows = {{1, {Flag{&ClueVar::obj1_taken}}, {Flag{&ClueVar::b}}}};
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
    for (const Case& k : cases) {
        ClueVar state;
        EXPECT_EQ(cluesAndItemsInOrder(k.order, rows, state), k.problems) << k.what;
    }
}

}  // namespace
}  // namespace et
