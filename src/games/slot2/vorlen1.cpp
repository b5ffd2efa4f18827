#include "games/slot2/vorlen1.h"

#include "games/slot2/myvar1.h"

namespace et {

namespace {
GameLayout slotLayout() {
    return GameLayout{
        .art_dir = "slot2",
        .scenes = {"main", "f1", "f2", "f3", "f4", "f5"},
        .total = 26,
        .store_name = MyVar1::kStoreName,
        .state = &MyVar1::fields(),
        .state_store = &MyVar1::so,
        .button_sound = "Button",
        .flags_on_instructions = false,
        .clue_reset = true,
        .score_box = Rect{370, 295, 220, 70},
        .score_rgb = 0x163c3a,
    };
}
}  // namespace

VORLEN1::VORLEN1() : GameDocument(slotLayout()) {}

}  // namespace et
