/*
 * Sets up the workshop's game document and keeps the bar right for its one counted item. The
 * layout handed to the base class ties each of the 26 items to the flags that bring it into the
 * bar and take it out. Picking up and placing white diamonds change `WhiteCount`, and `AtextFun`
 * is then called to bring the label and the bar into line with it.
 */
#include "games/slot2/vorlen1.h"

#include <algorithm>

#include "games/slot2/content.h"
#include "games/slot2/myvar1.h"
#include "games/slot2/places.h"

namespace et {

namespace {
// Some items leave the bar on a flag that belongs to something else: item 3 on `obj20_taken`, 13
// on `solve6`, 22 on `diamond1_taken`, 23 on `obj26_taken`. Setting such a flag elsewhere
// therefore also removes an item. The cast in `show_count` holds because only the `VORLEN1`
// constructor uses this layout.
GameLayout workshopLayout() {
    return {
        .art_dir = "slot2",
        .content = slot2Content(),
        .total = 26,
        .button_sound = "Button",
        .flags_on_instructions = false,
        .clue_reset = true,
        .panel_close_button = false,
        .panel_close_wait_ms = 300,
        .score_box = slot2::gameArt().box("final.score"),
        .score_rgb = 0x163c3a,
        // When each item is in the bar; the white diamonds are one item with a count, in
        // the bar while one is left to place.
        .held_items = {{1, {Flag{&MyVar1::obj1_taken}}, {Flag{&MyVar1::obj1_hit}}},
                       {2, {Flag{&MyVar1::obj2_taken}}, {Flag{&MyVar1::obj2_hit}}},
                       {3, {Flag{&MyVar1::obj3_taken}}, {Flag{&MyVar1::obj20_taken}}},
                       {4, {Flag{&MyVar1::obj4_taken}}, {Flag{&MyVar1::obj4_hit}}},
                       {5, {Flag{&MyVar1::obj5_taken}}, {Flag{&MyVar1::obj5_hit}}},
                       {6, {Flag{&MyVar1::obj6_taken}}, {Flag{&MyVar1::obj6_hit}}},
                       {7, {Flag{&MyVar1::obj7_taken}}, {Flag{&MyVar1::obj7_hit}}},
                       {8, {Flag{&MyVar1::obj8_taken}}, {Flag{&MyVar1::obj8_hit}}},
                       {9, {Flag{&MyVar1::obj9_taken}}, {Flag{&MyVar1::obj9_hit}}},
                       {10, {Flag{&MyVar1::obj10_taken}}, {Flag{&MyVar1::obj10_hit}}},
                       {11, {Flag{&MyVar1::obj11_taken}}, {Flag{&MyVar1::solve1}}},
                       {12, {Flag{&MyVar1::obj12_taken}}, {Flag{&MyVar1::obj12_hit}}},
                       {13, {Flag{&MyVar1::obj13_taken}}, {Flag{&MyVar1::solve6}}},
                       {14, {Flag{&MyVar1::obj14_taken}}, {Flag{&MyVar1::obj14_hit}}},
                       {15, {Flag{&MyVar1::diamond1_taken}, Flag{&MyVar1::diamond2_taken}}, {}, {Count{&MyVar1::WhiteCount} <= 0}},
                       {16, {Flag{&MyVar1::obj16_taken}}, {Flag{&MyVar1::obj16_hit}}},
                       {17, {Flag{&MyVar1::obj17_taken}}, {Flag{&MyVar1::obj17_hit}}},
                       {18, {Flag{&MyVar1::obj18_taken}}, {Flag{&MyVar1::obj18_hit}}},
                       {19, {Flag{&MyVar1::obj19_taken}}, {Flag{&MyVar1::obj19_hit}}},
                       {20, {Flag{&MyVar1::obj20_taken}}, {Flag{&MyVar1::obj20_hit}}},
                       {21, {Flag{&MyVar1::obj21_taken}}, {Flag{&MyVar1::obj21_hit}}},
                       {22, {Flag{&MyVar1::obj22_taken}}, {Flag{&MyVar1::diamond1_taken}}},
                       {23, {Flag{&MyVar1::obj23_taken}}, {Flag{&MyVar1::obj26_taken}}},
                       {24, {Flag{&MyVar1::obj24_taken}}, {Flag{&MyVar1::obj24_hit}}},
                       {25, {Flag{&MyVar1::obj25_taken}}, {Flag{&MyVar1::solve8}}},
                       {26, {Flag{&MyVar1::obj26_taken}}, {Flag{&MyVar1::obj26_hit}}}},
        // The white diamonds are pressed, the first flying to the bar and each raising the count.
        .pick_up = {.plain = EventType::Tap,
                    .counted = EventType::Press,
                    .count = Count{&MyVar1::WhiteCount},
                    .show_count = [](GameDocument& d) { static_cast<VORLEN1&>(d).AtextFun(); },
                    .later_counted_fly = true},
    };
}
}  // namespace

VORLEN1::VORLEN1(Stores& stores) : GameDocument(workshopLayout(), std::make_unique<MyVar1>(), stores) {}

// Expects `WhiteCount` to be up to date. It can be repeated at zero: nothing more is erased and
// the items get the same places.
void VORLEN1::AtextFun() {
    Clip* md15 = itemClip(15);
    if (!md15) return;
    if (var().WhiteCount <= 0) {
        // Moves the item's clip off to the left and keeps its height.
        md15->setPosition(-500, md15->y());
        md15->gotoAndStop(1);
        // Erasing first closes the gap, so an item's index becomes its new slot. From 4, 15, 7 the
        // list becomes 4, 7, and item 7 moves from marker 2 to marker 1.
        std::erase(var().array, 15);
        for (std::size_t a = 0; a < var().array.size(); ++a) {
            Clip* item = itemClip(var().array[a]);
            Clip* marker = slotMarker(static_cast<int>(a));
            // A missing clip or marker skips that item only; the rest still move up.
            if (!item || !marker) continue;
            item->setPosition(marker->x(), marker->y());
            marker->gotoAndStop(1);
        }
    }
    // Also runs at zero, so the label does not keep an old count.
    if (Clip* label = md15->child("gtxt")) {
        label->setVisible(true);
        // The count as a whole number, as the saved number may hold a fraction.
        label->setText(std::to_string(static_cast<long long>(var().WhiteCount)));
    }
}

}  // namespace et
