#include "games/slot1/vorlen3.h"

#include "games/slot1/myvar3.h"

namespace et {

namespace {
GameLayout slotLayout() {
    return GameLayout{
        .art_dir = "slot1",
        .scenes = {"main", "f1", "f2", "f3"},
        .total = 37,
        .store_name = MyVar3::kStoreName,
        .state = &MyVar3::fields(),
        .state_store = &MyVar3::so,
        .button_sound = "Button",
        .flags_on_instructions = false,
        .clue_reset = true,
        .score_box = Rect{370, 295, 220, 70},
        .score_rgb = 0x2b1a0e,
    };
}
}  // namespace

VORLEN3::VORLEN3() : GameDocument(slotLayout()) {}

}  // namespace et
