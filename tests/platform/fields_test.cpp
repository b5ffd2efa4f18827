#include <gtest/gtest.h>

#include "platform/fields.h"

namespace et::test {
namespace {

TEST(FieldSet, RecordValuesOfTheWrongTypeOrRangeAreRefused) {
    int score = 0;
    bool flag = false;
    std::vector<int> order;
    FieldSet set;
    set.add<int>("score", score, 0);
    set.add<bool>("flag", flag, false);
    set.add<std::vector<int>>("array", order, {});
    struct Row {
        const char* field;
        nlohmann::json value;
        bool taken;
    };
    const Row rows[] = {
        {"score", 35, true},
        {"score", 4294967301.0, false},  // would wrap round to 5
        {"score", -4294967291LL, false},
        {"score", 1e300, false},
        {"score", "35", false},
        {"flag", true, true},
        {"flag", 1, false},
        {"array", nlohmann::json::array({3, 1}), true},
        {"array", "[3,1]", false},
        {"missing", 1, false},
    };
    for (const Row& row : rows) {
        score = 7;
        EXPECT_EQ(set.set(row.field, row.value), row.taken) << row.field << " = " << row.value.dump();
        if (!row.taken && std::string(row.field) == "score") {
            EXPECT_EQ(score, 7) << "kept on refusal";
        }
    }
    set.resetAll();
    EXPECT_EQ(score, 0);
    EXPECT_TRUE(order.empty());
}

}  // namespace
}  // namespace et::test
