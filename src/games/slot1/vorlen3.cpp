#include "games/slot1/vorlen3.h"

#include "framework/slot_layout.h"
#include "games/slot1/content.h"
#include "games/slot1/myvar3.h"
#include "games/slot1/places.h"

namespace et {

namespace {
GameLayout studyLayout() {
    return slotLayout<MyVar3>({
        .art_dir = "slot1",
        .content = slot1Content(),
        .total = 37,
        .button_sound = "Button",
        .flags_on_instructions = false,
        .clue_reset = true,
        .panel_close_button = true,
        .panel_closes_from_scene = true,
        .panel_close_wait_ms = 300,
        .score_box = slot1::gameArt().box("final.score"),
        .score_rgb = 0x2b1a0e,
        // When each item is in the bar: the medallion comes from the two halves, not from
        // a pick-up (HitDone); the lock that takes the medallion keeps it (Click3);
        // the examined close-ups' rewards take the item examined (4, 18, 22, 26); items 2 and 8
        // are never given.
        .held_items = {{1, {"obj1_taken"}, {"obj4_hit"}},
                       {3, {"obj3_taken"}, {"obj13_hit"}},
                       {4, {"obj4_taken"}, {"obj36_taken"}},
                       {5, {"obj5_taken"}, {"obj6_hit"}},
                       {6, {"obj6_taken"}, {"obj24_hit"}},
                       {7, {"obj7_taken"}, {"obj12_hit"}},
                       {9, {"obj9_taken"}, {"obj2_hit"}},
                       {10, {"obj10_taken"}, {"obj15_hit"}},
                       {11, {"obj11_taken"}, {"obj10_hit"}},
                       {12, {"obj12_taken"}, {"obj21_hit", "obj23_hit"}},
                       {13, {"obj13_taken"}, {"done1_hit"}},
                       {14, {"obj14_taken"}, {"done2_hit"}},
                       {15, {"obj15_taken"}, {"obj26_hit"}},
                       {16, {"obj16_taken"}, {"obj16_hit"}},
                       {17, {"obj17_taken"}, {"obj17_hit"}},
                       {18, {"obj18_taken"}, {"obj34_taken"}},
                       {19, {"obj19_taken"}, {"solve5"}},
                       {20, {"obj20_taken"}, {"obj3_hit"}},
                       {21, {"obj21_taken"}, {"obj30_hit"}},
                       {22, {"obj22_taken"}, {"obj35_taken"}},
                       {23, {"obj23_taken"}, {"obj8_hit", "obj9_hit", "obj28_hit"}},
                       {24, {"obj24_taken"}, {"obj20_hit"}},
                       {25, {"obj25_taken"}, {"obj5_hit"}},
                       {26, {"obj26_taken"}, {"obj33_taken"}},
                       {27, {"obj27_taken"}, {"obj11_hit"}},
                       {28, {"obj28_taken"}, {"obj29_hit"}},
                       {29, {"obj29_taken"}, {"obj7_hit"}},
                       {30, {"obj30_taken"}, {"obj22_hit"}},
                       {31, {"obj31_taken"}, {"obj14_hit"}},
                       {32, {"obj32_taken"}, {"obj31_hit"}},
                       {33, {"obj33_taken"}, {"obj27_hit"}},
                       {34, {"obj34_taken"}, {"obj19_hit"}},
                       {35, {"obj35_taken"}, {"obj1_hit"}},
                       {36, {"obj36_taken"}, {"obj18_hit"}},
                       {37, {"HitDone"}, {"Click3"}}},
    });
}
}  // namespace

VORLEN3::VORLEN3() : GameDocument(studyLayout()) {}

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
