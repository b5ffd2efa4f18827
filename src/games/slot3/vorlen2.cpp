#include "games/slot3/vorlen2.h"

#include <cmath>

#include "framework/slot_layout.h"
#include "games/slot3/content.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/pieces.h"
#include "platform/runtime.h"

namespace et {

namespace {
GameLayout houseLayout() {
    return slotLayout<MyVar2>({
        .art_dir = "slot3",
        .transition = Transition::Fade,
        .bar_motion = BarMotion::Slide,
        .panel_persistence = PanelPersistence::Saved,
        .scene_arrows = SceneArrows::RightAndBack,
        .content = slot3Content(),
        .total = 22,
        .button_sound = "Button",
        .arrow_sound = "button",
        .save_at_pick_up = true,
        .clock_label = true,
        .flags_on_instructions = true,
        .clue_reset = false,
        .panel_close_button = true,
        .panel_close_wait_ms = 500,
        .score_box = slot3::gameArt().box("final.score"),
        .score_rgb = 0x1f3a26,
        // When each item is in the bar. The icons are one item with a count, out while none
        // is left to place and gone once the third is placed (which leaves the count at one); the rod comes back after
        // its first use; the paper, the stick and the eggs are out while their close-up is open.
        .held_items = {{1, {"icon1_taken", "icon2_taken", "icon3_taken"}, {"icon3_hitted"}, {"IconCount<=0"}},
                       {2, {"axe_taken"}, {"axe_hitted"}},
                       {3, {"key_taken1"}, {"key_hitted1"}},
                       {4, {"roman_taken5"}, {"roman_hitted5"}},
                       {5, {"brush_taken"}, {"brush_hitted"}},
                       {6, {"paper_taken"}, {"num_9736_used"}, {"DragClip", "panelFrame>=3", "panelFrame<=3"}},
                       {7, {"roman_taken2"}, {"roman_hitted2"}},
                       {8, {"roman_taken3"}, {"roman_hitted3"}},
                       {9, {"roman_taken1"}, {"roman_hitted1"}},
                       {10, {"rod_taken"}, {"rod_hitted1", "rod_hitted2"}},
                       {11, {"roman_taken4"}, {"roman_hitted4"}},
                       {12, {"scissor_taken"}, {"scissor_hitted"}},
                       {13, {"key_taken"}, {"key_hitted"}},
                       {14, {"knife_taken"}, {"knife_hitted"}},
                       {15, {"stick_taken"}, {"sharpstick_taken"}, {"DragClip", "panelFrame>=2", "panelFrame<=2"}},
                       {16, {"sharpstick_taken"}, {"sharpstick_hitted"}},
                       {17, {"fish_taken"}, {"fish_hitted"}},
                       {18, {"blue_egg_taken"}, {"blue_egg_clicked"}},
                       {19, {"green_egg_taken"}, {"green_egg_clicked"}},
                       {20, {"yellow_egg_taken"}, {"yellow_egg_clicked"}},
                       {21, {"red_egg_taken"}, {"red_egg_clicked"}},
                       {22, {"any_egg_clicked"}, {"puzzle_solved"}, {"DragClip", "panelFrame>=4", "panelFrame<=4"}}},
        // Pressed, they go at once and leave the close-up's zoom; only the first icon flies in.
        .pick_up = {.plain = EventType::Press,
                    .counted = EventType::Press,
                    .shrinks = false,
                    .leaves_zoom = true,
                    .count = &MyVar2::IconCount,
                    .show_count = [](GameDocument& d) { static_cast<VORLEN2&>(d).icon_text(); }},
    });
}
}  // namespace

VORLEN2::VORLEN2() : GameDocument(houseLayout()) {}

bool VORLEN2::anyEggPlaced() {
    return MyVar2::green_egg_clicked || MyVar2::yellow_egg_clicked || MyVar2::red_egg_clicked ||
           MyVar2::blue_egg_clicked;
}

void VORLEN2::StarVis() {
    Clip* md22 = itemClip(22);
    if (!md22) return;
    const std::pair<const char*, bool> marks[] = {{"b1", MyVar2::green_egg_clicked},
                                                  {"b2", MyVar2::yellow_egg_clicked},
                                                  {"b3", MyVar2::red_egg_clicked},
                                                  {"b4", MyVar2::blue_egg_clicked}};
    for (const auto& [name, placed] : marks)
        if (Clip* m = md22->child(name); m && placed) m->gotoAndStop(2);
}

void VORLEN2::icon_text() {
    Clip* md1 = itemClip(1);
    Clip* t = md1 ? md1->child("gtxt") : nullptr;
    if (!t) return;
    const double n = MyVar2::IconCount;
    t->setText(std::to_string(static_cast<long long>(std::llround(n))));
}

void VORLEN2::stopCountdown() {
    if (runtime()) runtime()->scheduler.cancel(tInt);
    tInt = TimerHandle{};
    gameStatus = true;
}

void VORLEN2::firstSceneHooks() {
    // A game resumed after the final key was taken: the resume started the countdown again
    // before the record said it was over.
    if (MyVar2::key_taken1) stopCountdown();
    icon_text();
    icon_hitted_text();
    if (anyEggPlaced()) StarVis();
}

void VORLEN2::onItemSelected() {
    icon_text();
    icon_hitted_text();
}

void VORLEN2::onPanelClosing(int frame) {
    switch (frame) {
        case 4:
            if (!anyEggPlaced()) return;
            MyVar2::any_egg_clicked = true;
            StarVis();
            subtakeInv(22);
            return;
        case 3:
            subtakeInv(6);
            return;
        case 2:
            subtakeInv(15);
            return;
        default:
            return;
    }
}

}  // namespace et
