#include "games/slot2/vorlen1.h"

#include "games/slot2/content.h"
#include "games/slot2/myvar1.h"

namespace et {

namespace {
GameLayout slotLayout() {
    return GameLayout{
        .art_dir = "slot2",
        .style = Style::Instant,
        .content = slot2Content(),
        .total = 26,
        .store_name = MyVar1::kStoreName,
        .state =
            StateBinding{
                .fields = &MyVar1::fields(),
                .so = &MyVar1::so,
                .TopCount = &MyVar1::TopCount,
                .HitClip = &MyVar1::HitClip,
                .lastFrame = &MyVar1::lastFrame,
                .array = &MyVar1::array,
                .reset_fun = &MyVar1::reset_fun,
            },
        .button_sound = "Button",
        .flags_on_instructions = false,
        .clue_reset = true,
        .panel_close_button = false,
        .panel_close_wait_ms = 300,
        .score_box = Rect{370, 306, 220, 58},  // the number sits in the middle of the box art (290..370)
        .score_rgb = 0x163c3a,
    };
}
}  // namespace

VORLEN1::VORLEN1() : GameDocument(slotLayout()) {}

}  // namespace et
