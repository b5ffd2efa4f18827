// The rows that say when an item is in the bar, read against saved fields of
// any type: only a true flag or a number in range counts.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "framework/game_document.h"

namespace et {
namespace {

using nlohmann::json;

std::vector<int> held(const std::vector<HeldItemRow>& rows, const json& record) {
    return heldItemsByRows(rows, [&](const std::string& name) {
        return record.contains(name) ? std::optional<json>(record[name]) : std::nullopt;
    });
}

TEST(HeldItemRows, AnItemIsHeldFromAnyGivingFlagUntilItsLastUseAndOutWhileAside) {
    const std::vector<HeldItemRow> rows = {{1, {"a_taken", "b_taken"}, {"used1", "used2"}},
                                           {2, {"count>=1"}, {"placed"}, {"open", "frame>=3", "frame<=3"}}};
    struct Case {
        const char* record;
        std::vector<int> held;
    };
    const Case cases[] = {
        {R"({})", {}},
        {R"({"b_taken": true})", {1}},
        {R"({"a_taken": true, "used1": true})", {1}},  // one of two uses: still held
        {R"({"a_taken": true, "used1": true, "used2": true})", {}},
        {R"({"count": 2})", {2}},
        {R"({"count": 0.5})", {}},
        {R"({"count": 1, "placed": true})", {}},
        {R"({"count": 1, "open": true, "frame": 3})", {}},  // in its open close-up
        {R"({"count": 1, "open": true, "frame": 2})", {2}},
        {R"({"count": 1, "open": false, "frame": 3})", {2}},
        // Damaged values: neither a text "true" nor a text count counts.
        {R"({"a_taken": "true", "count": "5"})", {}},
        {R"({"a_taken": 1, "count": null})", {}},
        {R"({"a_taken": true, "used1": true, "used2": "true"})", {1}},
    };
    for (const Case& c : cases) EXPECT_EQ(held(rows, json::parse(c.record)), c.held) << c.record;
}

TEST(HeldItemRows, AConditionThatDoesNotParseNeverHolds) {
    const json record = json::parse(R"({"n": 5, "n<": true, "n>=x": true})");
    for (const char* condition : {"n>=", "n>=x", "n<5", "n>=5 ", "n>=1e999x", "n=>1", ""})
        EXPECT_TRUE(held({{7, {condition}, {}}}, record).empty()) << condition;
    EXPECT_EQ(held({{7, {"n>=5"}, {}}}, record), std::vector<int>{7});
    EXPECT_EQ(held({{7, {"n<=5"}, {}}}, record), std::vector<int>{7});
}

}  // namespace
}  // namespace et
