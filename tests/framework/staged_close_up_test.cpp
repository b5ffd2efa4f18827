// The one close-up with stages, on a small row of the study's flags: a stage
// refuses a tap without its item, uses the item up by its rule, plays its
// animation with input off until its frame, and is skipped once done; a resting
// frame's rewards move it on once all are taken. The same row on a spot that
// carries its close-up frames itself: its looks lie in the scene, its close-up
// at the view's origin.
#include <algorithm>

#include <gtest/gtest.h>

#include "document_fixture.h"
#include "framework/staged_close_up.h"
#include "games/slot1/myvar3.h"

namespace et {
namespace {

// Every part of the row has a box, so none is logged as unknown.
constexpr ArtBox kStageBoxes[] = {{"test.mc1", 0, 0, 60, 60}, {"test.obj10_0", 0, 0, 80, 80}, {"test.obj11_0", 0, 0, 80, 80}};
constexpr ArtLayout kStageLayout{"slot1", kStageBoxes, {}, 30};
const GameArt kStageArt{.dir = "slot1", .layout = &kStageLayout};
constexpr ArtBox kSpotBoxes[] = {{"spot.mc1", 0, 0, 60, 60}, {"spot.pt1", 300, 100, 40, 60}};
constexpr ArtLayout kSpotLayout{"slot1", kSpotBoxes, {}, 0};
const GameArt kBoxArt{.dir = "slot1", .layout = &kSpotLayout, .pick_ups_at_picture_size = true};

// Frame 1: item 20 on `mc1` (used up once obj21_hit is set too), playing 2 to 4 with input
// off until 4; frame 5 holds two rewards and moves on to 6 once both are taken.
StageRow fixtureRow() {
    return {.art = &kStageArt,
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

// A spot carrying its close-up: 1 its look, 2 the close-up where item 20 on `mc1` sets
// obj3_hit and plays 3 to 4 (input left on), 5 "ss" with a reward in a layout box, 6 its
// look after. Its item is used up by a use of its own, which leaves the item's look alone.
struct SpotCalls {
    int used_up = 0, ended = 0, shown = 0;
};
StageRow spotRow(SpotCalls& calls) {
    return {.art = &kBoxArt,
            .rings = false,
            .place_prefix = "spot",
            .frames = 6,
            .rests = {{.frame = 1, .flag = Flag{&MyVar3::obj3_hit}, .skip = 6},
                      {.frame = 2,
                       .on_shown = [&calls](Clip&) { ++calls.shown; },
                       .hotspot = "mc1",
                       .item = 20,
                       .flag = Flag{&MyVar3::obj3_hit},
                       .go_to = 3,
                       .input_on = 4,
                       .skip = 5,
                       .at_end = [&calls](Clip&) { ++calls.ended; },
                       .keeps_input = true,
                       .use_up = [&calls](GameDocument&) { ++calls.used_up; }},
                      {.frame = 5, .label = "ss", .rewards = {Reward{"pt1", {.item = 10}}}},
                      {.frame = 6}},
            .parts = {Placement{.name = "mc1",
                                .make = [] {
                                    auto c = std::make_unique<Clip>();
                                    c->setHitArea(Rect{0, 0, 10, 10});
                                    return c;
                                },
                                .first = 2,
                                .last = 2}},
            .spot = OnSpot{.close_last = 5, .look_box = Rect{0, 0, 50, 40}}};
}

class StagedSpotTest : public StagedCloseUpTest {
protected:
    SpotClip& laySpot() {
        auto& s = static_cast<SpotClip&>(game.addChild(stagedSpot(spotRow(calls))));
        s.scene_at = {100, 200};
        s.gotoAndStop(1);
        return s;
    }
    SpotCalls calls;
};

TEST_F(StagedSpotTest, LooksLieInTheSceneAndTheCloseUpAtTheOrigin) {
    SpotClip& s = laySpot();
    EXPECT_EQ(s.x(), 100);
    EXPECT_EQ(s.y(), 200);
    ASSERT_TRUE(s.hitArea().has_value()) << "a look answers anywhere in its box";
    EXPECT_EQ(s.hitArea()->w, 50);
    EXPECT_EQ(s.hitArea()->h, 40);

    game.HitClip() = true;
    s.gotoAndStop(2);
    EXPECT_EQ(s.x(), 0);
    EXPECT_EQ(s.y(), 0);
    EXPECT_FALSE(s.hitArea().has_value()) << "the close-up answers through its parts";
    EXPECT_EQ(calls.shown, 1);
    EXPECT_TRUE(game.HitClip()) << "zoomed while the close-up shows";
    s.gotoAndStop(5);
    EXPECT_EQ(s.x(), 0) << "the reward frame is the close-up's too";
    s.gotoAndStop(6);
    EXPECT_EQ(s.x(), 100);
    EXPECT_FALSE(game.HitClip()) << "a look in the scene is not zoomed";
}

TEST_F(StagedSpotTest, TheStageUsesTheItemItsOwnWayAndKeepsInputOn) {
    SpotClip& s = laySpot();
    s.gotoAndStop(2);
    select(20);
    tap(*s.child("mc1"));
    EXPECT_TRUE(var().obj3_hit);
    EXPECT_EQ(calls.used_up, 1);
    EXPECT_TRUE(held(20)) << "used up by the row's own use, not by useUpTappedItem";
    EXPECT_EQ(game.itemClip(20)->alpha(), 1);
    EXPECT_TRUE(game.isSelected(20)) << "its look is left as it was";
    EXPECT_EQ(s.currentFrame(), 3);
    EXPECT_TRUE(s.isPlaying());
    EXPECT_TRUE(game.childrenInputEnabled()) << "the animation leaves input on";
    s.gotoAndStop(4);
    EXPECT_EQ(calls.ended, 1);
    EXPECT_TRUE(game.childrenInputEnabled());
}

TEST_F(StagedSpotTest, FoundDoneEachFrameGoesOnAndTheRewardFillsItsBox) {
    var().obj3_hit = true;
    SpotClip& s = laySpot();
    EXPECT_EQ(s.currentFrame(), 6) << "the look goes on to its look after";
    s.gotoAndStop(2);
    EXPECT_EQ(s.currentLabel(), "ss") << "the close-up goes on to its reward";
    EXPECT_EQ(calls.shown, 1) << "the close-up's own script ran before it moved on";
    auto* pt = s.childAs<PickUp>("pt1");
    ASSERT_NE(pt, nullptr);
    EXPECT_EQ(pt->x(), 300);
    EXPECT_EQ(pt->y(), 100);
    ASSERT_TRUE(pt->hitArea().has_value());
    EXPECT_EQ(pt->hitArea()->h, 120) << "a press lands anywhere as tall as the box's shape";
    EXPECT_TRUE(pt->visible());
}

}  // namespace
}  // namespace et
