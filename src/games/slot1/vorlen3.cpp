#include "games/slot1/vorlen3.h"

#include "games/slot1/content.h"
#include "games/slot1/myvar3.h"

namespace et {

namespace {
GameLayout slotLayout() {
    return GameLayout{
        .art_dir = "slot1",
        .style = Style::Instant,
        .content = slot1Content(),
        .total = 37,
        .store_name = MyVar3::kStoreName,
        .state =
            StateBinding{
                .fields = &MyVar3::fields(),
                .so = &MyVar3::so,
                .TopCount = &MyVar3::TopCount,
                .HitClip = &MyVar3::HitClip,
                .lastFrame = &MyVar3::lastFrame,
                .array = &MyVar3::array,
                .reset_fun = &MyVar3::reset_fun,
            },
        .button_sound = "Button",
        .flags_on_instructions = false,
        .clue_reset = true,
        .panel_close_button = true,
        .panel_closes_from_scene = true,
        .panel_close_wait_ms = 300,
        .score_box = Rect{370, 306, 220, 58},  // the number sits in the middle of the box art (290..370)
        .score_rgb = 0x2b1a0e,
        // The medallion comes from the two halves, not from a pick-up.
        .taken_flags = {{37, {"HitDone"}}},
    };
}
}  // namespace

VORLEN3::VORLEN3() : GameDocument(slotLayout()) {}

void VORLEN3::StarVis() {
    Clip* md37 = itemClip(37);
    if (!md37) return;
    if (Clip* s1 = md37->child("s1")) s1->setVisible(MyVar3::done1_hit);
    if (Clip* s2 = md37->child("s2")) s2->setVisible(MyVar3::done2_hit);
}

void VORLEN3::awardMedallion() {
    if ((MyVar3::done1_hit || MyVar3::done2_hit) && !MyVar3::HitDone) {
        MyVar3::HitDone = true;
        subtakeInv(37);
    }
    if (MyVar3::HitDone) StarVis();
}

void VORLEN3::firstSceneHooks() { awardMedallion(); }

void VORLEN3::onPanelClosing(int frame) {
    if (frame == 8) awardMedallion();
}

}  // namespace et
