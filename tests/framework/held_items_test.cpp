// The rows that say when an item is in the bar, read against a state: any
// giving flag, every use, every aside, and a count's bounds.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/game_document.h"
#include "platform/field_values.h"

namespace et {
namespace {

// Both structs below expand this one list, for their members and again in their constructors, so
// they match in field names, types and defaults and differ only in class. A field added here
// appears in both.
#define ROWS_TEST_FIELDS(X)      \
    X(int, lastFrame, 0)         \
    X(int, TopCount, 0)          \
    X(bool, HitClip, false)      \
    X(bool, a_taken, false)      \
    X(bool, b_taken, false)      \
    X(bool, used1, false)        \
    X(bool, used2, false)        \
    X(bool, placed, false)       \
    X(bool, open, false)         \
    X(double, count, 0.0)        \
    X(double, frame, 1.0)

struct RowsVar final : StateClass<RowsVar> {
    static constexpr const char* kName = "RowsVar";
    static constexpr const char* kStoreName = "rows";
    ROWS_TEST_FIELDS(ET_DECLARE_FIELD)
    RowsVar() ET_STATE_FIELDS(ROWS_TEST_FIELDS)
};

// Deliberately a twin of RowsVar under another class: a condition built from a RowsVar member
// finds equal names here but must still not match.
struct OtherVar final : StateClass<OtherVar> {
    static constexpr const char* kName = "OtherVar";
    static constexpr const char* kStoreName = "other";
    ROWS_TEST_FIELDS(ET_DECLARE_FIELD)
    OtherVar() ET_STATE_FIELDS(ROWS_TEST_FIELDS)
};

TEST(HeldItemRows, AnItemIsHeldFromAnyGivingFlagUntilItsLastUseAndOutWhileAside) {
    const Count count{&RowsVar::count}, frame{&RowsVar::frame};
    // Row 1 leaves out its aside list, so only its uses can end it. Row 2 goes aside only while
    // all three conditions hold; frame >= 3 and frame <= 3 together mean exactly 3, so open with
    // frame 2 leaves item 2 held.
    const std::vector<HeldItemRow> rows = {
        {1, {Flag{&RowsVar::a_taken}, Flag{&RowsVar::b_taken}}, {Flag{&RowsVar::used1}, Flag{&RowsVar::used2}}},
        {2, {count >= 1}, {Flag{&RowsVar::placed}}, {Flag{&RowsVar::open}, frame >= 3, frame <= 3}}};
    struct Case {
        const char* what;
        std::function<void(RowsVar&)> set;
        std::vector<int> held;
    };
    const Case cases[] = {
        {"nothing", [](RowsVar&) {}, {}},
        {"the second giving flag", [](RowsVar& v) { v.b_taken = true; }, {1}},
        {"one of two uses: still held", [](RowsVar& v) { v.a_taken = v.used1 = true; }, {1}},
        {"both uses", [](RowsVar& v) { v.a_taken = v.used1 = v.used2 = true; }, {}},
        {"a count of two", [](RowsVar& v) { v.count = 2; }, {2}},
        {"a count under the bound", [](RowsVar& v) { v.count = 0.5; }, {}},
        {"placed", [](RowsVar& v) { v.count = 1, v.placed = true; }, {}},
        {"in its open close-up", [](RowsVar& v) { v.count = 1, v.open = true, v.frame = 3; }, {}},
        {"another close-up open", [](RowsVar& v) { v.count = 1, v.open = true, v.frame = 2; }, {2}},
        {"its close-up's frame, closed", [](RowsVar& v) { v.count = 1, v.frame = 3; }, {2}},
        {"both items", [](RowsVar& v) { v.a_taken = true, v.count = 1; }, {1, 2}},
    };
    for (const Case& c : cases) {
        // A new state for each case, so flags set by one case cannot leak into the next.
        RowsVar state;
        c.set(state);
        EXPECT_EQ(heldItemsByRows(rows, state), c.held) << c.what;
    }
}

TEST(HeldItemRows, EmptyUsesAndAsidesNeverHoldAndEmptyGivingNeverGives) {
    RowsVar state;
    state.a_taken = true;
    // An empty use list must not count as "all uses done", or an item without uses would drop out
    // of the bar as soon as it was given.
    EXPECT_EQ(heldItemsByRows({{7, {Flag{&RowsVar::a_taken}}, {}, {}}}, state), std::vector<int>{7})
        << "no use: held for good";
    EXPECT_TRUE(heldItemsByRows({{7, {}, {}, {}}}, state).empty()) << "never given";
}

TEST(HeldItemRows, RowsOfAnotherGameReadNothingInThisOne) {
    OtherVar other;
    other.a_taken = true;
    other.count = 5;
    const Count count{&RowsVar::count};
    // Matched by name alone, a_taken and a count of 5 would give both items; the empty result
    // shows that conditions are bound to their class.
    EXPECT_TRUE(heldItemsByRows({{1, {Flag{&RowsVar::a_taken}}, {}}, {2, {count >= 1}, {}}}, other).empty());
}

}  // namespace
}  // namespace et
