// The bar's paging on both bars: only as far as the held items reach, an
// inactive look where an arrow cannot move, the page indicator, and a page
// left empty by a used item giving way to the last one in use.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "framework/inventory_bar.h"

namespace et {
namespace {

using testing::DocumentFixture;

struct BarCase {
    const char* what;
    int slot;
    const char* on;    // the arrow on to later items
    const char* back;  // the arrow back
    TimeMs page_ms;
    int most_pages;
};

const BarCase kBars[] = {
    {"upright bar", 1, "Up_Arr", "Down_Arr", InventoryBar::kPageYMs, 6},
    {"sliding bar", 3, "mov_up1", "mov_dwn", InventoryBar::kPageXMs, 3},
};

// Presses an arrow as its own event does (the upright back arrow answers a tap).
void pressArrow(Clip& arrow, bool upright_back) {
    Event ev{upright_back ? EventType::Tap : EventType::Press, &arrow, &arrow};
    arrow.dispatch(ev);
}

TEST(InventoryBarTest, ArrowsPageOnlyAsFarAsTheHeldItemsReach) {
    for (const BarCase& c : kBars) {
        SCOPED_TRACE(c.what);
        for (int held : {0, 1, 4, 5, 8, 9, 12}) {
            SCOPED_TRACE(::testing::Message() << held << " items held");
            DocumentFixture fx{slotGames()};
            GameDocument& d = fx.startNewGame(c.slot);
            d.order().clear();
            for (int n = 1; n <= held; ++n) d.order().push_back(n);
            d.settleItemsOnSlots();
            fx.wait(400);
            InventoryBar* bar = d.pannals();
            ASSERT_NE(bar, nullptr);
            Clip* on = bar->child(c.on);
            Clip* back = bar->child(c.back);
            ASSERT_NE(on, nullptr);
            ASSERT_NE(back, nullptr);
            const int pages = std::min(std::max(1, (held + 3) / 4), c.most_pages);
            EXPECT_EQ(bar->pagesInUse(), std::max(1, (held + 3) / 4));
            // Press on past the end: it stops at the last page in use.
            for (int press = 0; press < c.most_pages + 1; ++press) {
                pressArrow(*on, false);
                fx.wait(c.page_ms + 10);
            }
            EXPECT_EQ(bar->pageShown(), pages - 1);
            EXPECT_EQ(bar->child("page_txt")->text(), std::to_string(pages) + " / " + std::to_string(pages));
            EXPECT_EQ(on->currentFrame(), 2) << "no later page: inactive";
            EXPECT_FALSE(on->handCursor);
            EXPECT_EQ(back->currentFrame(), pages > 1 ? 1 : 2);
            // And back to the first.
            for (int press = 0; press < c.most_pages + 1; ++press) {
                pressArrow(*back, c.slot == 1);
                fx.wait(c.page_ms + 10);
            }
            EXPECT_EQ(bar->pageShown(), 0);
            EXPECT_EQ(back->currentFrame(), 2);
            EXPECT_EQ(on->currentFrame(), pages > 1 ? 1 : 2);
            EXPECT_TRUE(d.inputEnabled()) << "input is back after the last move";
        }
    }
}

TEST(InventoryBarTest, APageLeftEmptyGivesWayToTheLastPageInUse) {
    for (const BarCase& c : kBars) {
        SCOPED_TRACE(c.what);
        DocumentFixture fx{slotGames()};
        GameDocument& d = fx.startNewGame(c.slot);
        d.order() = {5, 4, 3, 2, 1};
        d.settleItemsOnSlots();
        fx.wait(400);
        InventoryBar* bar = d.pannals();
        ASSERT_NE(bar, nullptr);
        pressArrow(*bar->child(c.on), false);
        fx.wait(c.page_ms + 10);
        ASSERT_EQ(bar->pageShown(), 1);
        ASSERT_EQ(bar->child("page_txt")->text(), "2 / 2");
        // The one item on the second page is taken out of the bar.
        d.takeOut(1);
        fx.wait(400);
        EXPECT_EQ(bar->pageShown(), 0);
        EXPECT_EQ(bar->child("page_txt")->text(), "1 / 1");
        EXPECT_EQ(bar->child(c.on)->currentFrame(), 2);
        EXPECT_EQ(bar->child(c.back)->currentFrame(), 2);
    }
}

}  // namespace
}  // namespace et
