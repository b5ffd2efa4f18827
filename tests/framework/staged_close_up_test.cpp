// The one close-up with stages, on a small row of the study's flags: a stage
// refuses a tap without its item, uses the item up by its rule, plays its
// animation with input off until its frame, and is skipped once done; a resting
// frame's rewards move it on once all are taken.
#include <algorithm>

#include <gtest/gtest.h>

#include "document_fixture.h"
#include "framework/staged_close_up.h"
#include "games/slot1/myvar3.h"

namespace et {
namespace {

ArtPlace anywhere(std::string_view) { return {}; }
const GameArt kArt{.dir = "slot1", .place = anywhere, .largest_ring = 30};

// Frame 1: item 20 on `mc1` (used up once obj21_hit is set too), playing 2 to 4 with input
// off until 4; frame 5 holds two rewards and moves on to 6 once both are taken.
StageRow fixtureRow() {
    return {.art = &kArt,
            .place_prefix = "test",
            .frames = 6,
            .rests = {{.frame = 1,
                       .hotspot = "mc1",
                       .item = 20,
                       .flag = Flag{&MyVar3::obj3_hit},
                       .go_to = 2,
                       .input_on = 4,
                       .skip = 5,
                       .item_back = true,
                       .used_up_if = {Flag{&MyVar3::obj21_hit}}},
                      {.frame = 5, .label = "a3", .rewards = {10, 11}, .after_taken = 6},
                      {.frame = 6, .label = "a5"}}};
}

class StagedCloseUpTest : public ::testing::Test, protected testing::DocumentFixture {
protected:
    StagedCloseUpTest() : DocumentFixture(slotGames()), game(startNewGame(1)) {}

    StagedCloseUp& lay() {
        auto& c = static_cast<StagedCloseUp&>(game.addChild(stagedCloseUp(fixtureRow())));
        c.gotoAndStop(1);
        return c;
    }
    void select(int item) {
        game.subtakeInv(item);
        wait(1000);
        game.EnabledFunc();
        ASSERT_NE(game.itemClip(item), nullptr);
        game.pannalscontentclicks(*game.itemClip(item));
        ASSERT_TRUE(game.isSelected(item));
    }
    static void tap(Clip& c) { c.dispatch(Event{.type = EventType::Tap, .target = &c, .current = &c}); }
    bool held(int item) const { return std::count(game.order().begin(), game.order().end(), item) == 1; }

    MyVar3& var() { return game.stateAs<MyVar3>(); }

    GameDocument& game;
};

TEST_F(StagedCloseUpTest, AStageTakesOnlyItsItemAndPlaysWithInputOff) {
    StagedCloseUp& c = lay();
    Clip* hot = c.child("mc1");
    ASSERT_NE(hot, nullptr);
    EXPECT_TRUE(hot->handCursor);
    tap(*hot);
    EXPECT_FALSE(var().obj3_hit) << "nothing selected: refused";
    EXPECT_EQ(c.currentFrame(), 1);

    select(20);
    tap(*hot);
    EXPECT_TRUE(var().obj3_hit);
    EXPECT_EQ(c.currentFrame(), 2);
    EXPECT_FALSE(game.childrenInputEnabled()) << "the animation starts with input off";
    EXPECT_TRUE(held(20)) << "kept: its used-up rule does not hold yet";
    EXPECT_EQ(game.itemClip(20)->alpha(), 0);
    c.gotoAndStop(4);
    EXPECT_TRUE(game.childrenInputEnabled()) << "input returns on its frame";
    EXPECT_EQ(game.itemClip(20)->alpha(), 1) << "the item shows again";
}

TEST_F(StagedCloseUpTest, TheItemIsUsedUpOnceItsRuleHolds) {
    var().obj21_hit = true;
    StagedCloseUp& c = lay();
    select(20);
    tap(*c.child("mc1"));
    EXPECT_TRUE(var().obj3_hit);
    EXPECT_FALSE(held(20));
}

TEST_F(StagedCloseUpTest, ADoneStageIsSkippedAndAllRewardsTakenMoveOn) {
    var().obj3_hit = true;
    StagedCloseUp& c = lay();
    EXPECT_EQ(c.currentFrame(), 5) << "found done, it goes on to its next resting frame";
    EXPECT_EQ(c.currentLabel(), "a3");
    auto* first = c.childAs<PickUp>("obj10_0");
    auto* second = c.childAs<PickUp>("obj11_0");
    ASSERT_TRUE(first && second);
    tap(*first);
    EXPECT_TRUE(held(10));
    EXPECT_EQ(c.currentFrame(), 5) << "one reward is still there";
    tap(*second);
    EXPECT_TRUE(held(11));
    EXPECT_EQ(c.currentFrame(), 6);

    // Shown again with both taken (a resumed game), it goes straight on.
    c.gotoAndStop(5);
    EXPECT_EQ(c.currentFrame(), 6);
}

}  // namespace
}  // namespace et
