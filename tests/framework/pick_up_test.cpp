// The one pick-up: offered until its taken flag is set, taken once by the tap
// or press its game's layout chooses, hidden when found taken (a resumed game);
// a counting pick-up raises its game's count and only the first brings the item.
#include <algorithm>

#include <gtest/gtest.h>

#include "document_fixture.h"
#include "framework/game_flags.h"
#include "framework/pick_up.h"
#include "games/slot2/myvar1.h"
#include "games/slot3/myvar2.h"

namespace et {
namespace {

Event event(EventType type, Clip& c) { return Event{.type = type, .target = &c, .current = &c}; }

// Looks in the bar's order, not at the taken flag, so the tests can check the two apart.
bool holds(const GameDocument& doc, int item) {
    return std::find(doc.order().begin(), doc.order().end(), item) != doc.order().end();
}

// The pick-up joins the document before it goes to frame 1, so it already has a game whose flags
// it can read. The document owns it; the returned reference is good only while the document keeps
// the clip.
PickUp& lay(GameDocument& doc, PickUpRow row) {
    auto& p = static_cast<PickUp&>(doc.addChild(std::make_unique<PickUp>(std::move(row), "slot1/item_6")));
    p.gotoAndStop(1);
    return p;
}

TEST(PickUp, ATapGivesTheItemOnceAndHidesThePicture) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    int thens = 0;
    // The callback adds the item's number, so thens is 6 after one call and would be 12 after a
    // second. With no flag in the row, the pick-up falls back on takenFlag(6).
    PickUp& p = lay(doc, {.item = 6, .then = [&](PickUp& taken) { thens += taken.item(); }});
    EXPECT_TRUE(p.visible());
    EXPECT_TRUE(p.handCursor);
    EXPECT_EQ(p.timeline().art.at(1), "slot1/item_6");
    ASSERT_TRUE(p.hasListener(EventType::Tap, p, "take"));
    ASSERT_FALSE(holds(doc, 6));

    p.dispatch(event(EventType::Tap, p));
    EXPECT_TRUE(flagSet(p, takenFlag(6)));
    EXPECT_TRUE(holds(doc, 6));
    EXPECT_FALSE(p.visible());
    EXPECT_FALSE(p.hasListener(EventType::Tap, p, "take"));
    EXPECT_EQ(thens, 6);

    // Shown again (a frame script running twice), it stays taken and gives nothing more.
    const std::size_t held = doc.order().size();
    p.refresh();
    EXPECT_FALSE(p.visible());
    EXPECT_FALSE(p.handCursor);
    p.dispatch(event(EventType::Tap, p));
    EXPECT_EQ(doc.order().size(), held);
    EXPECT_EQ(thens, 6);
}

TEST(PickUp, OneAlreadyTakenIsNeverOffered) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    // The flag is set directly, without giving the item, so the bar stays without item 7 and the
    // last check shows that laying the pick-up does not add it.
    setFlag(doc, takenFlag(7));
    PickUp& p = lay(doc, {.item = 7});
    EXPECT_FALSE(p.visible());
    EXPECT_FALSE(p.hasListener(EventType::Tap, p, "take"));
    EXPECT_FALSE(holds(doc, 7));
}

TEST(PickUp, OffTheStageATapGivesNothing) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    // Never added to a document, so there is no state to mark and no bar to fill. It therefore
    // stays visible after the tap, and the running game beside it is unchanged.
    PickUp loose({.item = 6}, "slot1/item_6");
    loose.refresh();
    loose.dispatch(event(EventType::Tap, loose));
    EXPECT_TRUE(loose.visible());
    EXPECT_FALSE(holds(doc, 6));
    EXPECT_FALSE(flagSet(doc, takenFlag(6)));
}

TEST(PickUp, AGameThatTakesByPressIgnoresATapAndLeavesTheZoom) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(3);
    PickUp& p = lay(doc, {.item = 12, .flag = Flag{&MyVar2::scissor_taken}});
    PickUp& loose = lay(doc, {.item = 2, .flag = Flag{&MyVar2::axe_taken}, .keeps_zoom = true});
    EXPECT_EQ(p.takenBy(), EventType::Press);
    EXPECT_FALSE(p.hasListener(EventType::Tap, p, "take"));
    p.dispatch(event(EventType::Tap, p));
    EXPECT_FALSE(doc.stateAs<MyVar2>().scissor_taken) << "a tap is not this game's way";

    // The loose item has to be pressed first: p's press takes TopCount from 3 to 0, after which
    // keeping the zoom could no longer be seen.
    doc.TopCount() = 3;
    loose.dispatch(event(EventType::Press, loose));
    EXPECT_TRUE(doc.stateAs<MyVar2>().axe_taken);
    EXPECT_EQ(doc.TopCount(), 3) << "a loose item keeps the zoom";
    p.dispatch(event(EventType::Press, p));
    EXPECT_TRUE(doc.stateAs<MyVar2>().scissor_taken);
    EXPECT_TRUE(holds(doc, 12));
    EXPECT_EQ(doc.TopCount(), 0) << "a close-up's pick-up leaves it";
}

TEST(PickUp, CountingPickUpsRaiseTheCountAndOnlyTheFirstBringsTheItem) {
    // Each case pairs two pick-ups of one item: a flag each, so each can be taken once, and one
    // count shared by both.
    struct Case {
        int slot;
        int item;
        Flag first;
        Flag second;
        Count count;
    } cases[] = {{3, 1, Flag{&MyVar2::icon1_taken}, Flag{&MyVar2::icon2_taken}, Count{&MyVar2::IconCount}},
                 {2, 15, Flag{&MyVar1::diamond1_taken}, Flag{&MyVar1::diamond2_taken}, Count{&MyVar1::WhiteCount}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        testing::DocumentFixture f(slotGames());
        GameDocument& doc = f.startNewGame(c.slot);
        // A reference into the live state, so each later check reads the current count without
        // another look-up. It must not outlive the document.
        const double& count = *c.count.in(doc.state());
        PickUp& a = lay(doc, {.item = c.item, .flag = c.first, .counting = true});
        PickUp& b = lay(doc, {.item = c.item, .flag = c.second, .counting = true});
        ASSERT_EQ(a.takenBy(), EventType::Press);
        a.dispatch(event(EventType::Press, a));
        EXPECT_EQ(count, 1);
        EXPECT_TRUE(holds(doc, c.item));
        b.dispatch(event(EventType::Press, b));
        EXPECT_EQ(count, 2);
        EXPECT_EQ(std::count(doc.order().begin(), doc.order().end(), c.item), 1) << "held once, with its count";
        // The count goes 0, 1, 2 over the first two presses; this third one finds b's flag already
        // set and must leave it at 2.
        b.dispatch(event(EventType::Press, b));
        EXPECT_EQ(count, 2) << "each is taken once";
    }
}

}  // namespace
}  // namespace et
