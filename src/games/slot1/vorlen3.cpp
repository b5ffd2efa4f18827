/*
 * Sets up the study as a game document: the layout holds its fixed settings and the item table,
 * and MyVar3 its state. Beyond that it looks after item 37, which comes from the assembly instead
 * of a pick-up. Halves fitted on panel frame 8 set done1_hit and done2_hit. When that panel
 * closes, or when firstSceneHooks runs, awardMedallion turns those flags into the item and matches
 * its picture to them.
 */
#include "games/slot1/vorlen3.h"

#include "games/slot1/content.h"
#include "games/slot1/myvar3.h"
#include "games/slot1/places.h"

namespace et {

namespace {
// A held_items row gives the item, the flags that bring it into the bar and the flags that take it
// out. Item 35 comes in with obj35_taken and goes with obj1_hit, the flag the mantel clock sets
// when it uses the item up. A puzzle that spends an item under another flag therefore needs its
// row changed as well. The total is 37 though the table has 35 rows, as 2 and 8 have none.
GameLayout studyLayout() {
    return {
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
        .held_items = {{1, {Flag{&MyVar3::obj1_taken}}, {Flag{&MyVar3::obj4_hit}}},
                       {3, {Flag{&MyVar3::obj3_taken}}, {Flag{&MyVar3::obj13_hit}}},
                       {4, {Flag{&MyVar3::obj4_taken}}, {Flag{&MyVar3::obj36_taken}}},
                       {5, {Flag{&MyVar3::obj5_taken}}, {Flag{&MyVar3::obj6_hit}}},
                       {6, {Flag{&MyVar3::obj6_taken}}, {Flag{&MyVar3::obj24_hit}}},
                       {7, {Flag{&MyVar3::obj7_taken}}, {Flag{&MyVar3::obj12_hit}}},
                       {9, {Flag{&MyVar3::obj9_taken}}, {Flag{&MyVar3::obj2_hit}}},
                       {10, {Flag{&MyVar3::obj10_taken}}, {Flag{&MyVar3::obj15_hit}}},
                       {11, {Flag{&MyVar3::obj11_taken}}, {Flag{&MyVar3::obj10_hit}}},
                       {12, {Flag{&MyVar3::obj12_taken}}, {Flag{&MyVar3::obj21_hit}, Flag{&MyVar3::obj23_hit}}},
                       {13, {Flag{&MyVar3::obj13_taken}}, {Flag{&MyVar3::done1_hit}}},
                       {14, {Flag{&MyVar3::obj14_taken}}, {Flag{&MyVar3::done2_hit}}},
                       {15, {Flag{&MyVar3::obj15_taken}}, {Flag{&MyVar3::obj26_hit}}},
                       {16, {Flag{&MyVar3::obj16_taken}}, {Flag{&MyVar3::obj16_hit}}},
                       {17, {Flag{&MyVar3::obj17_taken}}, {Flag{&MyVar3::obj17_hit}}},
                       {18, {Flag{&MyVar3::obj18_taken}}, {Flag{&MyVar3::obj34_taken}}},
                       {19, {Flag{&MyVar3::obj19_taken}}, {Flag{&MyVar3::solve5}}},
                       {20, {Flag{&MyVar3::obj20_taken}}, {Flag{&MyVar3::obj3_hit}}},
                       {21, {Flag{&MyVar3::obj21_taken}}, {Flag{&MyVar3::obj30_hit}}},
                       {22, {Flag{&MyVar3::obj22_taken}}, {Flag{&MyVar3::obj35_taken}}},
                       {23, {Flag{&MyVar3::obj23_taken}}, {Flag{&MyVar3::obj8_hit}, Flag{&MyVar3::obj9_hit}, Flag{&MyVar3::obj28_hit}}},
                       {24, {Flag{&MyVar3::obj24_taken}}, {Flag{&MyVar3::obj20_hit}}},
                       {25, {Flag{&MyVar3::obj25_taken}}, {Flag{&MyVar3::obj5_hit}}},
                       {26, {Flag{&MyVar3::obj26_taken}}, {Flag{&MyVar3::obj33_taken}}},
                       {27, {Flag{&MyVar3::obj27_taken}}, {Flag{&MyVar3::obj11_hit}}},
                       {28, {Flag{&MyVar3::obj28_taken}}, {Flag{&MyVar3::obj29_hit}}},
                       {29, {Flag{&MyVar3::obj29_taken}}, {Flag{&MyVar3::obj7_hit}}},
                       {30, {Flag{&MyVar3::obj30_taken}}, {Flag{&MyVar3::obj22_hit}}},
                       {31, {Flag{&MyVar3::obj31_taken}}, {Flag{&MyVar3::obj14_hit}}},
                       {32, {Flag{&MyVar3::obj32_taken}}, {Flag{&MyVar3::obj31_hit}}},
                       {33, {Flag{&MyVar3::obj33_taken}}, {Flag{&MyVar3::obj27_hit}}},
                       {34, {Flag{&MyVar3::obj34_taken}}, {Flag{&MyVar3::obj19_hit}}},
                       {35, {Flag{&MyVar3::obj35_taken}}, {Flag{&MyVar3::obj1_hit}}},
                       {36, {Flag{&MyVar3::obj36_taken}}, {Flag{&MyVar3::obj18_hit}}},
                       {37, {Flag{&MyVar3::HitDone}}, {Flag{&MyVar3::Click3}}}},
    };
}
}  // namespace

// The state is made here and handed over by unique_ptr, so its ownership passes to the base class.
VORLEN3::VORLEN3(Stores& stores) : GameDocument(studyLayout(), std::make_unique<MyVar3>(), stores) {}

// Which halves show on item 37 is worked out from the flags each time, so this must run again
// after either flag changes. Without a clip for the item it does nothing.
void VORLEN3::StarVis() {
    Clip* md37 = itemClip(37);
    if (!md37) return;
    if (Clip* s1 = md37->child("s1")) s1->setVisible(var().done1_hit);
    if (Clip* s2 = md37->child("s2")) s2->setVisible(var().done2_hit);
}

// One half is enough to bring in item 37, and HitDone keeps that from happening twice. Close the
// panel with just item 13 fitted and HitDone is set, with s1 visible and s2 hidden; close it again
// after item 14 and the first test fails, but StarVis still runs and shows s2.
void VORLEN3::awardMedallion() {
    if ((var().done1_hit || var().done2_hit) && !var().HitDone) {
        var().HitDone = true;
        subtakeInv(37);
    }
    if (var().HitDone) StarVis();
}

// Covers a state in which a half is already fitted but HitDone is still false, and sets the
// halves' visibility from the flags again.
void VORLEN3::firstSceneHooks() { awardMedallion(); }

// Frame 8 holds the assembly, the one place where done1_hit and done2_hit are set, so closing
// other frames needs no check.
void VORLEN3::onPanelClosing(int frame) {
    if (frame == 8) awardMedallion();
}

}  // namespace et
