// The saved record of each game: every key, its type and its place in the
// writing order, and a save and load that brings every saved field back.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "document_fixture.h"
#include "framework/saved_record.h"

namespace et {
namespace {

using T = RecordType;
// One expected entry. Its index in the joined table is the place the key must have in the record,
// so the order of entries is tested along with the names.
struct Key {
    std::string name;
    RecordType type;
};
using Keys = std::vector<Key>;

// Builds a numbered run with both ends included: seq("Click%d", 1, 10) gives the ten keys Click1
// to Click10, and a from above to gives none. The pattern must hold exactly one %d, and a name of
// 64 characters or more would be cut to fit buf.
Keys seq(const char* pattern, int from, int to, RecordType t = T::Bool) {
    Keys out;
    for (int i = from; i <= to; ++i) {
        char buf[64];
        std::snprintf(buf, sizeof buf, pattern, i);
        out.push_back({buf, t});
    }
    return out;
}
Keys flags(std::initializer_list<const char*> names) {
    Keys out;
    for (const char* n : names) out.push_back({n, T::Bool});
    return out;
}
// Joins two runs in order and drops no duplicates, so a key listed twice shows up in the size. The
// left side is taken by value, which leaves shared tables such as kDocumentKeys unchanged.
Keys operator+(Keys a, const Keys& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The document's keys, the same in every game, in writing order.
const Keys kDocumentKeys = {
    {"clueArr", T::Array},      {"lastFrame", T::Integer},   {"timeCnt", T::Number},      {"gameStatus", T::Bool},
    {"bgSndObj", T::Object},    {"gid", T::TimerHandle},     {"cleartimer", T::TimerHandle}, {"backArray", T::Array},
    {"sizingMc", T::Object},    {"dummymovieclip", T::Object}, {"min", T::Text},          {"sec", T::Text},
    {"ksk", T::Integer},        {"objectTaken", T::Integer}, {"timerunss", T::Integer},   {"subSoundObj", T::Object},
    {"score", T::Integer},      {"anothermov", T::Object},   {"ans", T::Integer},         {"pFrame", T::Text},
    {"gesec", T::Integer},      {"puzzlearry", T::Array},    {"arr", T::Array},           {"sub", T::Integer},
    {"mm", T::Integer},         {"array", T::Array},
};

// The state keys of the two instant games' common head ("array" is already in
// the document's part, so it keeps that place).
Keys instantHead() {
    return Keys{{"TopCount", T::Integer}, {"TopCount1", T::Integer}, {"HitClip", T::Bool}, {"menu_clicked", T::Bool},
                {"cframe", T::Integer},   {"bgf", T::Integer},       {"DragClip", T::Bool}, {"panelFrame", T::Number},
                {"pframe", T::Text},      {"opens", T::Bool},        {"GameEnd", T::Bool}};
}

// The irregular sequence is deliberate data: obj1 to obj5 come before the fuses and obj6 to obj37
// after them. Sorting or merging the runs would break the place checks. The parts add up to 11 + 9
// + 32 + 2 + 10 + 7 + 16 + 26 + 7 + 1 = 121 keys.
const Keys kMyVar3 =
    instantHead() + flags({"obj1_taken", "obj2_taken", "obj3_taken", "obj4_taken", "obj5_taken", "fuse1_taken",
                           "fuse2_taken", "fuse3_taken", "fuse4_taken"}) +
    seq("obj%d_taken", 6, 37) + flags({"open1", "open2"}) + seq("Click%d", 1, 10) + seq("solve%d", 1, 7) +
    flags({"obj1_hit", "obj2_hit", "obj3_hit", "obj4_hit", "obj4_hit1", "obj5_hit", "fuse1_hit", "fuse2_hit",
           "fuse3_hit", "fuse4_hit", "obj6_hit", "obj7_hit", "obj8_hit", "obj9_hit", "obj9_hit1", "obj9_hit2"}) +
    seq("obj%d_hit", 10, 35) + flags({"done1_hit", "done2_hit", "HitDone", "all_hit", "puz", "reach", "drag"}) +
    Keys{{"BlackCount", T::Number}};

// Here obj3_taken comes after obj26_taken, while obj3_hit sits in its numeric place, so the two
// obj runs cannot be built alike.
const Keys kMyVar1 = instantHead() + flags({"obj1_taken", "obj2_taken", "diamond1_taken", "diamond2_taken"}) +
                     seq("obj%d_taken", 4, 26) + flags({"obj3_taken"}) + seq("hint%d", 1, 8) + seq("open%d", 1, 5) +
                     seq("Click%d", 1, 5) + seq("solve%d", 1, 8) +
                     flags({"obj1_hit", "obj2_hit", "obj2_hit1", "diamond1_hit", "diamond2_hit"}) +
                     seq("obj%d_hit", 3, 26) + flags({"reach", "rot"}) + Keys{{"WhiteCount", T::Number}};

// This game does not share instantHead(): it has no TopCount1, pframe, opens or GameEnd, and
// gamedeactive stands between menu_clicked and cframe.
const Keys kMyVar2 =
    Keys{{"TopCount", T::Integer}, {"HitClip", T::Bool}, {"menu_clicked", T::Bool}, {"gamedeactive", T::Bool},
         {"cframe", T::Integer},   {"bgf", T::Integer},  {"DragClip", T::Bool},     {"panelFrame", T::Number}} +
    flags({"dir_seen", "dir_used", "icon1_taken"}) + Keys{{"IconCount", T::Number}} +
    flags({"axe_taken", "axe_hitted", "icon2_taken", "icon1_hitted", "icon2_hitted", "icon3_hitted", "key_taken1",
           "puzzle_solved", "brush_taken", "brush_hitted", "num_4132_seen", "num_4132_used", "paper_taken",
           "paper_clicked", "paper_seen", "num_9736_seen", "num_9736_used", "icon3_taken", "roman_taken5",
           "roman_taken2", "roman_taken3", "mushroom_clicked", "roman_taken1", "rod_taken", "rod_hitted1",
           "roman_taken4", "rod_hitted2", "scissor_taken"}) +
    seq("roman_hitted%d", 1, 5) +
    flags({"animal_foots_seen", "animal_foots_used", "key_taken", "key_hitted", "knife_taken", "stick_taken",
           "stick_clicked", "knife_hitted", "sharpstick_taken", "sharpstick_hitted", "fish_taken", "fish_hitted",
           "blue_egg_taken", "green_egg_taken", "yellow_egg_taken", "scissor_hitted", "red_egg_taken",
           "green_egg_clicked", "yellow_egg_clicked", "red_egg_clicked", "blue_egg_clicked", "any_egg_clicked",
           "all_egg_clicked", "eggs_moved", "key_hitted1", "lad_hits1", "lad_hits2"});

struct RecordRow {
    const char* game;
    // Index into slotGames(), and also the number passed to the fixture to start, host and read
    // the game.
    int slot;
    const Keys* state_keys;
    // Written by hand instead of computed, so that a key lost from or doubled in the tables above
    // is noticed. For the first row it is 26 document keys + 121 state keys = 147.
    std::size_t distinct;  // keys in the whole record
};
// GoogleTest finds this by its name and argument type, and prints the game's name for a parameter
// instead of its raw bytes.
void PrintTo(const RecordRow& r, std::ostream* os) { *os << r.game; }

const RecordRow kRecords[] = {
    {"VORLEN3", 1, &kMyVar3, 147},
    {"VORLEN1", 2, &kMyVar1, 123},
    {"VORLEN2", 3, &kMyVar2, 98},
};

class SavedRecordTest : public ::testing::TestWithParam<RecordRow> {
protected:
    // GoogleTest builds a new fixture object for each test, so no document carries over from one
    // to the next.
    testing::DocumentFixture fx{slotGames()};
};

TEST_P(SavedRecordTest, EveryKeyHasItsTypeAndPlace) {
    const RecordRow& row = GetParam();
    const Keys want = kDocumentKeys + *row.state_keys;
    ASSERT_EQ(want.size(), row.distinct) << "the expected table itself";
    const std::vector<RecordEntry> got = recordLayout(slotGames()[row.slot].make_state()->fields());
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].key, want[i].name) << "position " << i;
        EXPECT_EQ(recordTypeName(got[i].type), std::string(recordTypeName(want[i].type))) << want[i].name;
    }
}

TEST_P(SavedRecordTest, SaveWritesExactlyTheRecordWithItsTypes) {
    const RecordRow& row = GetParam();
    GameDocument& d = fx.startNewGame(row.slot);
    // A real scene change first: the scene frame sets "lastFrame" in the
    // store as it is shown, long before the save writes the rest.
    const std::string first_scene = d.currentLabel();
    d.Right_btnFun();
    fx.wait(500);
    ASSERT_NE(d.currentLabel(), first_scene) << "the first scene leads on";
    d.saveFun();
    const nlohmann::json& record = fx.store(row.slot).data();
    const Keys want = kDocumentKeys + *row.state_keys;
    // With the size equal and each wanted key found below, the record can hold no extra key.
    EXPECT_EQ(record.size(), want.size());
    for (const Key& k : want) {
        // The record is const, and operator[] on a const json must not be given a missing key, so
        // this check has to end the test before the lookup.
        ASSERT_TRUE(record.contains(k.name)) << k.name;
        EXPECT_TRUE(hasRecordType(record[k.name], k.type))
            << k.name << ": expected " << recordTypeName(k.type) << ", found " << record[k.name].dump();
    }
    EXPECT_EQ(record["lastFrame"], d.currentFrame());
    // On disk, exactly in the record's declared order.
    std::ifstream in(fx.dir.path() / (std::string(slotGames()[row.slot].store_name) + ".json"));
    // ordered_json keeps the keys as they stand in the file. The plain json type used for the
    // store above sorts them by name and could not show the writing order.
    const auto on_disk = nlohmann::ordered_json::parse(in);
    std::size_t i = 0;
    for (const auto& [key, value] : on_disk.items()) {
        ASSERT_LT(i, want.size());
        EXPECT_EQ(key, want[i].name) << "position " << i;
        ++i;
    }
    // Catches a file that ends early, which the loop alone would let pass.
    EXPECT_EQ(i, want.size());
}

// A value of the field's type that differs from its default.
nlohmann::json changed(const nlohmann::json& def, const std::string& name) {
    if (def.is_boolean()) return !def.get<bool>();
    // Must come before the is_number() test, which is also true for integers: a default of 0
    // becomes 3 here, and only floating values go on to gain 1.5.
    if (def.is_number_integer()) return def.get<int>() + 3;
    if (def.is_number()) return def.get<double>() + 1.5;
    if (def.is_string()) return def.get<std::string>() + "x";
    if (def.is_array()) {
        if (name == "clueArr") return nlohmann::json::array({"IV", "VII"});
        return nlohmann::json::array({2, 1});
    }
    // Objects and nulls come back unchanged, so for such fields the load test cannot tell a
    // restored value from a default.
    return def;
}

TEST_P(SavedRecordTest, EverySavedFieldComesBackAfterALoad) {
    const RecordRow& row = GetParam();
    GameDocument& d = fx.startNewGame(row.slot);
    FieldSet& state = d.state().fields();
    std::vector<std::pair<std::string, nlohmann::json>> state_values, doc_values;
    for (const FieldSet::Field& f : state.fields()) {
        f.set(changed(f.get(), f.name));
        state_values.emplace_back(f.name, f.get());
    }
    for (const RecordKey& k : documentRecordKeys()) {
        if (k.source != RecordSource::Document) continue;
        const std::string field = k.from ? k.from : k.key;
        ASSERT_TRUE(d.setField(field, changed(*d.field(field), field))) << field;
        doc_values.emplace_back(field, *d.field(field));
    }
    d.saveFun();
    // Everything back to its default: a new document, with a state of its own.
    GameDocument& fresh = fx.host(row.slot);
    FieldSet& fresh_state = fresh.state().fields();
    for (const auto& [name, value] : state_values) {
        if (name == "lastFrame") continue;
        EXPECT_NE(*fresh_state.get(name), value) << name << " is not carried over";
    }
    fresh.loadFun();
    // With every flag set, the workshop's diamonds are counted as held (the
    // count moved to 1.5) and every other item as used up: the diamonds,
    // missing from the saved bar, come back after the saved order.
    const std::vector<int> want = row.slot == 2 ? std::vector<int>{2, 1, 15} : std::vector<int>{2, 1};
    EXPECT_EQ(fresh.order(), want);
    for (const auto& [name, value] : state_values) {
        if (name == "array") continue;  // the order, checked above
        EXPECT_EQ(*fresh_state.get(name), value) << name;
    }
    for (const auto& [name, value] : doc_values) {
        // The instant games keep the inventory order in the state class, whose "array" wins.
        if (name == "array") continue;
        EXPECT_EQ(*fresh.field(name), value) << name;
    }
    EXPECT_EQ(*fresh.field("arr"), *fresh.field("dummyarry"));
    EXPECT_FALSE(fresh.once);
}

// The game's name becomes the last part of each test's name, so it must be unique among the rows
// and hold only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(AllGames, SavedRecordTest, ::testing::ValuesIn(kRecords),
                         [](const auto& info) { return std::string(info.param.game); });

}  // namespace
}  // namespace et
