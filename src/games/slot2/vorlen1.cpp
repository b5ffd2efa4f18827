#include "games/slot2/vorlen1.h"

#include <algorithm>

#include "framework/slot_layout.h"
#include "games/slot2/content.h"
#include "games/slot2/myvar1.h"
#include "games/slot2/places.h"

namespace et {

namespace {
GameLayout workshopLayout() {
    return slotLayout<MyVar1>({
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
        .held_items = {{1, {"obj1_taken"}, {"obj1_hit"}},
                       {2, {"obj2_taken"}, {"obj2_hit"}},
                       {3, {"obj3_taken"}, {"obj20_taken"}},
                       {4, {"obj4_taken"}, {"obj4_hit"}},
                       {5, {"obj5_taken"}, {"obj5_hit"}},
                       {6, {"obj6_taken"}, {"obj6_hit"}},
                       {7, {"obj7_taken"}, {"obj7_hit"}},
                       {8, {"obj8_taken"}, {"obj8_hit"}},
                       {9, {"obj9_taken"}, {"obj9_hit"}},
                       {10, {"obj10_taken"}, {"obj10_hit"}},
                       {11, {"obj11_taken"}, {"solve1"}},
                       {12, {"obj12_taken"}, {"obj12_hit"}},
                       {13, {"obj13_taken"}, {"solve6"}},
                       {14, {"obj14_taken"}, {"obj14_hit"}},
                       {15, {"diamond1_taken", "diamond2_taken"}, {}, {"WhiteCount<=0"}},
                       {16, {"obj16_taken"}, {"obj16_hit"}},
                       {17, {"obj17_taken"}, {"obj17_hit"}},
                       {18, {"obj18_taken"}, {"obj18_hit"}},
                       {19, {"obj19_taken"}, {"obj19_hit"}},
                       {20, {"obj20_taken"}, {"obj20_hit"}},
                       {21, {"obj21_taken"}, {"obj21_hit"}},
                       {22, {"obj22_taken"}, {"diamond1_taken"}},
                       {23, {"obj23_taken"}, {"obj26_taken"}},
                       {24, {"obj24_taken"}, {"obj24_hit"}},
                       {25, {"obj25_taken"}, {"solve8"}},
                       {26, {"obj26_taken"}, {"obj26_hit"}}},
        // The white diamonds are pressed, the first flying to the bar and each raising the count.
        .pick_up = {.plain = EventType::Tap,
                    .counted = EventType::Press,
                    .count = &MyVar1::WhiteCount,
                    .show_count = [](GameDocument& d) { static_cast<VORLEN1&>(d).AtextFun(); },
                    .later_counted_fly = true},
    });
}
}  // namespace

VORLEN1::VORLEN1() : GameDocument(workshopLayout()) {}

void VORLEN1::AtextFun() {
    Clip* md15 = itemClip(15);
    if (!md15) return;
    if (MyVar1::WhiteCount <= 0) {
        md15->setPosition(-500, md15->y());
        md15->gotoAndStop(1);
        std::erase(MyVar1::array, 15);
        for (std::size_t a = 0; a < MyVar1::array.size(); ++a) {
            Clip* item = itemClip(MyVar1::array[a]);
            Clip* marker = slotMarker(static_cast<int>(a));
            if (!item || !marker) continue;
            item->setPosition(marker->x(), marker->y());
            marker->gotoAndStop(1);
        }
    }
    if (Clip* label = md15->child("gtxt")) {
        label->setVisible(true);
        // The count as a whole number, as the saved number may hold a fraction.
        label->setText(std::to_string(static_cast<long long>(MyVar1::WhiteCount)));
    }
}

}  // namespace et
