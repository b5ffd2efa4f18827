/*
 * Checks that named fields take a JSON value only if it fits the field's type and range. Fields
 * ties one member of each kind to a FieldSet, so the tests write through the set and read the
 * plain members. A bad value given to set leaves the field as it was, while load puts the default
 * in its place, or for an array keeps the elements that are valid.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "platform/field_values.h"

namespace et::test {
namespace {

// A handle type converted by a from_json of its own, as the game's timer
// handles are: its refusals must reach the field as refusals too.
struct Handle {
    std::uint64_t id = 0;
};
// The check throws before id is assigned, so a refused value such as 2^64 or "12" leaves the
// handle untouched.
void from_json(const nlohmann::json& j, Handle& h) { h.id = wholeNumberOrThrow<std::uint64_t>(j); }
// The tests compare what get returns before and after a refusal, so a handle must convert back to
// JSON as well.
void to_json(nlohmann::json& j, const Handle& h) { j = h.id; }

struct Fields {
    int score = 0;
    double countdown = 0;
    bool flag = false;
    std::vector<int> order;
    std::vector<std::string> clues;
    std::int64_t big = 0;
    Handle handle;
    // The set reaches the members where they stand, so a Fields object should stay where it was
    // built.
    FieldSet set;
    Fields() {
        // With no upper bound given, the limit is that of int: 2147483647 is taken and 2147483648
        // is not.
        set.add<int>("score", score, 0, Range{.min = 0});
        // Both ends belong to the range, and the default is its upper end.
        set.add<double>("countdown", countdown, 480, Range{.min = 0, .max = 480});
        set.add<bool>("flag", flag, false);
        set.add<std::vector<int>>("order", order, {}, Range{.min = 1, .max = 37});
        set.add<std::vector<std::string>>("clues", clues, {});
        set.add<std::int64_t>("big", big, 0);
        set.add<Handle>("handle", handle, {});
    }
};

TEST(FieldSet, RecordValuesOfTheWrongKindOrOutOfRangeAreRefused) {
    struct Row {
        const char* field;
        nlohmann::json value;
        bool taken;
    };
    // One more than the largest int64 and exact as a double. Its negative is the lowest int64, so
    // that one is taken.
    const double two_to_63 = 9223372036854775808.0;
    const Row rows[] = {
        {"score", 35, true},
        {"score", 35.0, true},
        {"score", 2147483647, true},
        {"score", 2147483648LL, false},
        {"score", 4294967301.0, false},  // would wrap round to 5
        {"score", -4294967291LL, false},
        {"score", -7, false},  // below the field's range
        {"score", 3.5, false},
        {"score", 1e300, false},
        {"score", "35", false},
        {"score", nullptr, false},
        {"countdown", 412.5, true},
        {"countdown", 0, true},
        {"countdown", 480, true},
        {"countdown", 480.5, false},
        {"countdown", -1, false},
        {"countdown", 1e300, false},
        {"countdown", std::numeric_limits<double>::infinity(), false},
        {"countdown", std::numeric_limits<double>::quiet_NaN(), false},
        {"flag", true, true},
        {"flag", 1, false},
        {"order", nlohmann::json::array({3, 1}), true},
        {"order", nlohmann::json::array(), true},
        {"order", nlohmann::json::array({3, 1e300}), false},  // every element is checked
        {"order", nlohmann::json::array({3, -1.5}), false},
        {"order", nlohmann::json::array({3, 38}), false},  // the range holds for elements
        {"order", nlohmann::json::array({3, true}), false},
        {"order", "[3,1]", false},
        {"clues", nlohmann::json::array({"a", ""}), true},
        {"clues", nlohmann::json::array({"a", 1}), false},
        {"big", std::numeric_limits<std::int64_t>::max(), true},
        {"big", two_to_63, false},  // rounds to just past the top: converting it is undefined
        {"big", -two_to_63, true},
        {"big", std::numeric_limits<std::uint64_t>::max(), false},
        {"handle", 12, true},
        {"handle", std::numeric_limits<std::uint64_t>::max(), true},
        {"handle", 18446744073709551616.0, false},  // 2^64
        {"handle", 1e300, false},
        {"handle", -1.5, false},
        {"handle", -1, false},
        {"handle", "12", false},
        {"missing", 1, false},
    };
    for (const Row& row : rows) {
        Fields f;
        // These differ from the defaults, so a refusal that reset the field would be caught.
        f.score = 7;
        f.countdown = 9;
        f.order = {2};
        f.handle.id = 5;
        // An unknown name has no value to read, so score is read instead to keep the dereference
        // valid.
        const nlohmann::json before = *f.set.get(row.field == std::string("missing") ? "score" : row.field);
        EXPECT_EQ(f.set.set(row.field, row.value), row.taken) << row.field << " = " << row.value.dump();
        if (!row.taken && row.field != std::string("missing")) {
            EXPECT_EQ(*f.set.get(row.field), before) << row.field << " changed on refusal of " << row.value.dump();
        }
    }
}

TEST(FieldSet, LoadingARefusedValueGivesTheDefaultAndResetRestoresEveryDefault) {
    Fields f;
    f.score = 7;
    f.countdown = 9;
    f.order = {2};
    // The fields hold 7 and 9 here, so 0 and 480 afterwards can only be the defaults.
    EXPECT_FALSE(f.set.load("score", -7));
    EXPECT_FALSE(f.set.load("countdown", 1e300));
    EXPECT_FALSE(f.set.load("clues", "not a list"));
    EXPECT_EQ(f.score, 0);
    EXPECT_EQ(f.countdown, 480);
    EXPECT_TRUE(f.clues.empty());
    // An array keeps its valid elements, in order; it still counts as damaged.
    EXPECT_FALSE(f.set.load("order", nlohmann::json::array({3, 1e300, "2", 5, 38})));
    // 1e300 and 38 are out of range and "2" is text, which leaves 3 and 5; the earlier {2} is
    // replaced, not added to.
    EXPECT_EQ(f.order, (std::vector<int>{3, 5}));
    EXPECT_TRUE(f.set.load("score", 70));
    EXPECT_EQ(f.score, 70);

    f.flag = true;
    f.handle.id = 3;
    f.set.resetAll();
    EXPECT_EQ(f.score, 0);
    EXPECT_FALSE(f.flag);
    EXPECT_EQ(f.handle.id, 0u);
}

}  // namespace
}  // namespace et::test
