// The shared pick-up: offered until its taken flag is set, a tap gives the item
// once, and one found taken (a resumed game) stays hidden.
#include <algorithm>

#include <gtest/gtest.h>

#include "document_fixture.h"
#include "framework/game_flags.h"
#include "framework/pick_up.h"

namespace et {
namespace {

// Target and current are the same clip, so the tap reads as landing on the pick-up itself.
Event tapOn(Clip& c) { return Event{.type = EventType::Tap, .target = &c, .current = &c}; }

bool holds(const GameDocument& doc, int item) {
    return std::find(doc.order().begin(), doc.order().end(), item) != doc.order().end();
}

TEST(PickUp, ATapGivesTheItemOnceAndHidesThePicture) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    // The callback adds the item number rather than 1, so 6 at the end means one call with the
    // right item; a second call would make it 12.
    int thens = 0;
    auto& p = static_cast<PickUp&>(
        doc.addChild(std::make_unique<PickUp>(6, "slot1/item_6", [&](PickUp& taken) { thens += taken.item(); })));
    p.gotoAndStop(1);
    EXPECT_TRUE(p.visible());
    EXPECT_TRUE(p.handCursor);
    EXPECT_EQ(p.timeline().art.at(1), "slot1/item_6");
    ASSERT_TRUE(p.hasListener(EventType::Tap, p, "take"));
    // Must hold before the tap, or finding item 6 afterwards would prove nothing.
    ASSERT_FALSE(holds(doc, 6));

    p.dispatch(tapOn(p));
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
    // Dispatched straight to the hidden clip. The order's size is compared because holds() would
    // still be true if the item were added twice.
    p.dispatch(tapOn(p));
    EXPECT_EQ(doc.order().size(), held);
    EXPECT_EQ(thens, 6);
}

TEST(PickUp, OneAlreadyTakenIsNeverOffered) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    // Set before the pick-up exists, as in a resumed game, so its first showing already finds item
    // 7 taken.
    setFlag(doc, takenFlag(7));
    auto& p = static_cast<PickUp&>(doc.addChild(std::make_unique<PickUp>(7, "slot1/item_7")));
    p.gotoAndStop(1);
    EXPECT_FALSE(p.visible());
    EXPECT_FALSE(p.hasListener(EventType::Tap, p, "take"));
    EXPECT_FALSE(holds(doc, 7));
}

TEST(PickUp, OffTheStageATapGivesNothing) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    // Never added to the document, so no hosted game can be found from it.
    PickUp loose(6, "slot1/item_6");
    loose.refresh();
    loose.dispatch(tapOn(loose));
    EXPECT_TRUE(loose.visible());
    EXPECT_FALSE(holds(doc, 6));
    // Asked through doc, since a look-up through the loose clip reads false whatever the game's
    // flag is.
    EXPECT_FALSE(flagSet(doc, takenFlag(6)));
}

}  // namespace
}  // namespace et
