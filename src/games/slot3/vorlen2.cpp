#include "games/slot3/vorlen2.h"

#include "games/slot3/myvar2.h"

namespace et {

namespace {
GameLayout slotLayout() {
    return GameLayout{
        .art_dir = "slot3",
        .scenes = {"main", "f1", "f2"},
        .total = 22,
        .store_name = MyVar2::kStoreName,
        .state = &MyVar2::fields(),
        .state_store = &MyVar2::so,
        .button_sound = "Button",
        .flags_on_instructions = true,
        .clue_reset = false,
        .score_box = Rect{370, 295, 220, 70},
        .score_rgb = 0x1f3a26,
    };
}
}  // namespace

VORLEN2::VORLEN2() : GameDocument(slotLayout()) {}

}  // namespace et
