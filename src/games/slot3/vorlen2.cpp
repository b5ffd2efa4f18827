#include "games/slot3/vorlen2.h"

#include "games/slot3/content.h"
#include "games/slot3/myvar2.h"

namespace et {

namespace {
GameLayout slotLayout() {
    return GameLayout{
        .art_dir = "slot3",
        .style = Style::Faded,
        .content = slot3Content(),
        .total = 22,
        .store_name = MyVar2::kStoreName,
        .state =
            StateBinding{
                .fields = &MyVar2::fields(),
                .so = &MyVar2::so,
                .TopCount = &MyVar2::TopCount,
                .HitClip = &MyVar2::HitClip,
                .lastFrame = &MyVar2::lastFrame,
                .DragClip = &MyVar2::DragClip,
                .panelFrame = &MyVar2::panelFrame,
                .reset_fun = &MyVar2::reset_fun,
            },
        .button_sound = "Button",
        .flags_on_instructions = true,
        .clue_reset = false,
        .panel_close_button = true,
        .panel_close_wait_ms = 500,
        .score_box = Rect{370, 306, 220, 58},  // the number sits in the middle of the box art (290..370)
        .score_rgb = 0x1f3a26,
    };
}
}  // namespace

VORLEN2::VORLEN2() : GameDocument(slotLayout()) {}

}  // namespace et
