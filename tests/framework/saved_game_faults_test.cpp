// Saved games that cannot be trusted: a record naming no scene, values of the
// wrong type, repeated or unknown items, an unreadable file; and the faded
// games' pick-up, which is on disk at once as one whole record.
#include <gtest/gtest.h>

#include <fstream>

#include "document_fixture.h"
#include "framework/inventory_bar.h"
#include "framework/scene_view.h"
#include "games/slot3/myvar2.h"
#include "test_game.h"

namespace et {
namespace {

using testing::DocumentFixture;

struct SavedFrameCase {
    const char* name;
    nlohmann::json last_frame;  // null: the key is missing
    bool offered;
};

// Slot 1 of the test games has scene frames 4 to 6 and its final page on 7.
const SavedFrameCase kLastFrames[] = {
    {"a scene", 5, true},
    {"the last scene", 6, true},
    {"missing", nullptr, false},
    {"text", "5", false},
    {"a flag", true, false},
    {"the play screen", 2, false},
    {"the final page", 7, false},
    {"past the end", 99, false},
    {"a fraction", 4.5, false},
    {"huge", 1e300, false},
    {"negative", -4, false},
};

TEST(SavedGameFaults, ResumeIsOfferedOnlyForARecordNamingAScene) {
    for (const SavedFrameCase& c : kLastFrames) {
        DocumentFixture fx{testGames()};
        fx.store(1).set("score", 70);
        if (!c.last_frame.is_null()) fx.store(1).set("lastFrame", c.last_frame);
        GameDocument& d = fx.host(1);
        EXPECT_EQ(d.child("loadbtn")->currentFrame(), c.offered ? 1 : 2) << c.name;
        EXPECT_EQ(fx.logged("names no scene"), !c.offered) << c.name;
        EXPECT_EQ(d.savedScene().has_value(), c.offered) << c.name;
    }
}

struct WrongValueCase {
    const char* key;
    nlohmann::json value;
    const char* field;  // TestVar1's field, or @ for the document's
    nlohmann::json loads_as;
};

const WrongValueCase kWrongValues[] = {
    {"key_taken", "yes", "key_taken", false},
    {"key_taken", 1, "key_taken", false},
    {"TopCount", "2", "TopCount", 0},
    {"TopCount", 1.5, "TopCount", 0},
    {"HitClip", nullptr, "HitClip", false},
    {"crateCount", nlohmann::json::array({3}), "crateCount", 0},
    {"panelFrame", "3", "panelFrame", 1.0},
    {"timeCnt", "400", "@timeCnt", 480.0},  // resumes in full
    {"timeCnt", 1e-300, "@timeCnt", 480.0},
    {"score", -70, "@score", 0},
    {"clueArr", nlohmann::json::array({1, 2}), "@clueArr", nlohmann::json::array({""})},
    {"array", "1,2", "array", nlohmann::json::array()},
    // One damaged element costs only itself, not the rest of the bar.
    {"array", nlohmann::json::array({1, "2", 3}), "array", nlohmann::json::array({1, 3})},
    {"clueArr", nlohmann::json::array({"a", 2, "b"}), "@clueArr", nlohmann::json::array({"a", "b"})},
};

TEST(SavedGameFaults, AValueOfTheWrongTypeLoadsAsTheDefault) {
    for (const WrongValueCase& c : kWrongValues) {
        DocumentFixture fx{testGames()};
        GameDocument& d = fx.host(1);
        // What the player did before the record was read.
        TestVar& state = d.stateAs<TestVar>();
        state.key_taken = true;
        state.TopCount = 2;
        state.array = {3};
        d.timeCnt = 200;
        fx.store(1).set("lastFrame", 5);
        fx.store(1).set(c.key, c.value);
        d.loadFun();
        const std::string field = c.field;
        const nlohmann::json got = field[0] == '@' ? *d.field(field.substr(1)) : *state.fields().get(field);
        EXPECT_EQ(got, c.loads_as) << c.key << " = " << c.value.dump();
    }
}

struct OrderCase {
    const char* name;
    nlohmann::json saved;
    std::vector<int> loaded;
};

const OrderCase kOrders[] = {
    {"as saved", nlohmann::json::array({3, 1, 2}), {3, 1, 2}},
    {"an item twice", nlohmann::json::array({3, 1, 3}), {3, 1}},
    {"every item twice", nlohmann::json::array({2, 2, 1, 1}), {2, 1}},
    {"outside 1..total", nlohmann::json::array({0, 3, 13, -1, 99}), {3}},
    {"the largest number", nlohmann::json::array({2147483647, 1}), {1}},
};

TEST(SavedGameFaults, TheSavedOrderKeepsOnlyThisGamesItemsEachOnce) {
    for (const OrderCase& c : kOrders) {
        for (int slot : {1, 2}) {
            DocumentFixture fx{testGames()};
            GameDocument& d = fx.host(slot);
            fx.store(slot).set("lastFrame", 4);
            fx.store(slot).set("array", c.saved);
            d.loadFun();
            EXPECT_EQ(d.order(), c.loaded) << c.name << " slot " << slot;
            // Laid out on the first scene: each held item on its own slot.
            d.GoFun();
            for (std::size_t a = 0; a < c.loaded.size(); ++a) {
                Clip* item = d.itemClip(c.loaded[a]);
                Clip* marker = d.slotMarker(static_cast<int>(a));
                ASSERT_TRUE(item && marker);
                EXPECT_EQ(item->x(), marker->x()) << c.name << " item " << c.loaded[a];
                EXPECT_EQ(item->y(), marker->y()) << c.name << " item " << c.loaded[a];
            }
        }
    }
}

TEST(SavedGameFaults, AStoreFileThatCannotBeReadIsKeptAsideAndNoGameIsOffered) {
    DocumentFixture fx{testGames()};
    const auto file = fx.dir.path() / "testgame1.json";
    std::ofstream(file) << "{\"lastFrame\": 5, \"score\": ";
    GameDocument& d = fx.host(1);
    EXPECT_EQ(d.child("loadbtn")->currentFrame(), 2);
    EXPECT_TRUE(std::filesystem::exists(fx.dir.path() / "testgame1.json.corrupt-1"));
    // A new game plays and saves as usual.
    d.playNow1();
    d.gotoAndStop("main");
    d.saveFun();
    const auto saved = nlohmann::json::parse(std::ifstream(file));
    EXPECT_EQ(saved.at("lastFrame"), 4);
}

TEST(SavedGameFaults, AFadedPickUpPutsTheWholeRecordOnDiskAtOnce) {
    DocumentFixture fx{slotGames()};
    GameDocument& d = fx.startNewGame(3);
    d.stateAs<MyVar2>().axe_taken = true;  // the flag a pick-up sets before it gives the item
    d.stateAs<MyVar2>().IconCount = 2;
    d.score = 91;
    d.subtakeInv(4);
    // Read from the disk, before any save: one consistent moment of the game.
    const auto on_disk = nlohmann::json::parse(std::ifstream(fx.dir.path() / "vorlen.json"));
    EXPECT_EQ(on_disk.size(), 98u);
    EXPECT_EQ(on_disk.at("array"), nlohmann::json::array({4}));
    EXPECT_EQ(on_disk.at("axe_taken"), true);
    EXPECT_EQ(on_disk.at("IconCount"), 2.0);
    EXPECT_EQ(on_disk.at("score"), 91);
    EXPECT_EQ(on_disk.at("lastFrame"), 4);
    // Resumed from that record, the item is held once and its flag is set;
    // the axe its flag says was taken joins it at the end (the icons' count
    // alone gives none: no icon's flag says it was picked up).
    GameDocument& again = fx.host(3);
    EXPECT_FALSE(again.stateAs<MyVar2>().axe_taken) << "a new document starts afresh";
    EXPECT_EQ(again.child("loadbtn")->currentFrame(), 1);
    again.loadFun();
    EXPECT_EQ(again.order(), (std::vector<int>{4, 2}));
    EXPECT_TRUE(again.stateAs<MyVar2>().axe_taken);
}

TEST(SavedGameFaults, AnInstantPickUpWaitsForTheNextSave) {
    DocumentFixture fx{slotGames()};
    GameDocument& d = fx.startNewGame(1);
    d.subtakeInv(4);
    EXPECT_FALSE(std::filesystem::exists(fx.dir.path() / "part3.json"));
    fx.wait(500);
    d.saveFun();
    const auto on_disk = nlohmann::json::parse(std::ifstream(fx.dir.path() / "part3.json"));
    EXPECT_EQ(on_disk.at("array"), nlohmann::json::array({4}));
}

// A game saved while zoomed comes back zoomed with its way out, in both styles.
TEST(SavedGameFaults, AGameResumedWhileZoomedShowsTheWayOut) {
    for (int slot : {1, 2}) {
        DocumentFixture fx{testGames()};
        GameDocument& d = fx.host(slot);
        fx.store(slot).set("lastFrame", 4);
        fx.store(slot).set("TopCount", 2);
        fx.store(slot).set("HitClip", true);
        d.loadFun();
        d.GoFun();
        EXPECT_EQ(d.TopCount(), 2) << slot;
        EXPECT_TRUE(d.HitClip()) << slot;
        EXPECT_TRUE(d.view()->child("Down_btn")->visible()) << slot;
        EXPECT_FALSE(d.child("Right_btn")->visible()) << slot;
        EXPECT_EQ(d.spotGroup()->spot(2)->currentFrame(), 2) << slot;
        // And the way out works.
        d.view()->dfun();
        fx.wait(1000);
        EXPECT_EQ(d.TopCount(), 0) << slot;
        EXPECT_FALSE(d.HitClip()) << slot;
        EXPECT_TRUE(d.child("Right_btn")->visible()) << slot;
        EXPECT_FALSE(d.view()->child("Down_btn")->visible()) << slot;
    }
}

// Saved in the 200 ms of a faded zoom (the flag already set, the spot not
// yet, or the other way out): the arrows still lead on after a resume.
TEST(SavedGameFaults, AGameSavedMidFadeResumesWithWorkingArrows) {
    DocumentFixture fx{testGames()};
    GameDocument& d = fx.host(2);
    fx.store(2).set("lastFrame", 4);
    fx.store(2).set("TopCount", 0);
    fx.store(2).set("HitClip", true);
    d.loadFun();
    d.GoFun();
    EXPECT_FALSE(d.HitClip());
    d.Right_btnFun();
    fx.wait(250);
    EXPECT_EQ(d.currentLabel(), "f1");
}

// The close button is there on the closed panel too, so wiring it on the
// first scene lets it close every close-up opened later.
TEST(SavedGameFaults, ThePanelsCloseButtonIsWiredOnTheClosedPanel) {
    for (int slot : {1, 2}) {
        DocumentFixture fx{testGames()};
        GameDocument& d = fx.startNewGame(slot);
        Clip* btn = d.panel()->child("btn");
        ASSERT_NE(btn, nullptr) << slot;
        EXPECT_EQ(d.panel()->currentFrame(), 1);
        EXPECT_FALSE(btn->shownOnStage()) << "out of sight while closed";
        d.order() = {3};
        d.pannalscontentclicks(*d.itemClip(3));
        ASSERT_EQ(d.panel()->currentFrame(), 2) << slot;
        Clip* same = d.panel()->child("btn");
        ASSERT_EQ(same, btn) << "the button stays the one wired";
        btn->dispatch(Event{EventType::Press, btn, btn});
        EXPECT_EQ(d.panel()->currentFrame(), 1) << slot;
        EXPECT_FALSE(d.panelOpen()) << slot;
    }
}

}  // namespace
}  // namespace et

namespace et {
namespace {

// A record whose bar holds items its flags say were never taken: each would
// be offered again and held twice. Per game: a plain pick-up, and an item
// given otherwise (a count or a named flag).
struct HeldNotTakenCase {
    int slot;
    int item;
    const char* flag;
    const char* count = nullptr;  // the counted items' count, saved as 1
};

const HeldNotTakenCase kHeldNotTaken[] = {
    {1, 4, "obj4_taken"}, {1, 37, "HitDone"},  {2, 4, "obj4_taken"},
    {2, 15, "diamond1_taken", "WhiteCount"},    {3, 2, "axe_taken"}, {3, 1, "icon1_taken", "IconCount"},
};

TEST(SavedGameFaults, AnItemInTheSavedBarIsTakenAndNeverGivenTwice) {
    for (const HeldNotTakenCase& c : kHeldNotTaken) {
        SCOPED_TRACE("slot " + std::to_string(c.slot) + " item " + std::to_string(c.item));
        DocumentFixture fx{slotGames()};
        GameDocument& d = fx.host(c.slot);
        fx.store(c.slot).set("lastFrame", 4);
        fx.store(c.slot).set("array", nlohmann::json::array({c.item}));
        fx.store(c.slot).set(c.flag, false);
        if (c.count) fx.store(c.slot).set(c.count, 1);
        d.loadFun();
        const FieldSet& state = d.state().fields();
        EXPECT_EQ(state.get(c.flag), nlohmann::json(true)) << "the held item's pick-up would be offered again";
        EXPECT_TRUE(fx.logged("is in the saved bar but"));
        d.GoFun();
        d.subtakeInv(c.item);
        EXPECT_EQ(d.order(), std::vector<int>{c.item}) << "the item is held twice";
        EXPECT_TRUE(fx.logged("already in the bar"));
    }
}

TEST(SavedGameFaults, EveryGamesHeldItemRowsReadSavedFieldsOfItsStateClass) {
    // A condition on a field of another game, or on a member the record does
    // not keep, would not survive a resume: the item would never be put back.
    DocumentFixture fx{slotGames()};
    for (int slot = 1; slot < static_cast<int>(slotGames().size()); ++slot) {
        if (!slotGames()[slot]) continue;
        GameDocument& d = fx.host(slot);
        EXPECT_FALSE(d.layout().held_items.empty()) << "slot " << slot;
        for (const HeldItemRow& row : d.layout().held_items) {
            EXPECT_TRUE(row.item >= 1 && row.item <= d.layout().total) << "slot " << slot << " item " << row.item;
            EXPECT_FALSE(row.given.empty()) << "slot " << slot << " item " << row.item;
            for (const auto* conditions : {&row.given, &row.used, &row.aside})
                for (const Condition& c : *conditions) {
                    const std::string name = c.isFlag() ? c.flag.field().nameIn(d.state()) : c.count.nameIn(d.state());
                    EXPECT_FALSE(name.empty()) << "slot " << slot << " item " << row.item << ": not a saved field";
                }
        }
    }
}

}  // namespace
}  // namespace et

namespace et {
namespace {

TEST(SavedGameFaults, TheGardenHousesIconCountLoadsOnlyWithinTheIconsThereAre) {
    const std::pair<nlohmann::json, double> cases[] = {{2, 2.0}, {3, 3.0}, {4, 0.0}, {-3, 0.0}, {1e308, 0.0}, {"2", 0.0}};
    for (const auto& [saved, loaded] : cases) {
        DocumentFixture fx{slotGames()};
        GameDocument& d = fx.host(3);
        fx.store(3).set("lastFrame", 4);
        fx.store(3).set("IconCount", saved);
        d.loadFun();
        EXPECT_EQ(d.stateAs<MyVar2>().IconCount, loaded) << saved.dump();
    }
}

}  // namespace
}  // namespace et
