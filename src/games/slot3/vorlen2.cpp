#include "games/slot3/vorlen2.h"

#include <cmath>

#include "games/slot3/content.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/pieces.h"
#include "platform/runtime.h"

namespace et {

namespace {
// The close-up panel open on `frame`: an item shown there is out of the bar meanwhile.
std::vector<Condition> openOnFrame(double frame) {
    const Count shown{&MyVar2::panelFrame};
    return {Flag{&MyVar2::DragClip}, shown >= frame, shown <= frame};
}

GameLayout houseLayout() {
    return {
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
        .held_items = {{1,
                        {Flag{&MyVar2::icon1_taken}, Flag{&MyVar2::icon2_taken}, Flag{&MyVar2::icon3_taken}},
                        {Flag{&MyVar2::icon3_hitted}},
                        {Count{&MyVar2::IconCount} <= 0}},
                       {2, {Flag{&MyVar2::axe_taken}}, {Flag{&MyVar2::axe_hitted}}},
                       {3, {Flag{&MyVar2::key_taken1}}, {Flag{&MyVar2::key_hitted1}}},
                       {4, {Flag{&MyVar2::roman_taken5}}, {Flag{&MyVar2::roman_hitted5}}},
                       {5, {Flag{&MyVar2::brush_taken}}, {Flag{&MyVar2::brush_hitted}}},
                       {6, {Flag{&MyVar2::paper_taken}}, {Flag{&MyVar2::num_9736_used}}, openOnFrame(3)},
                       {7, {Flag{&MyVar2::roman_taken2}}, {Flag{&MyVar2::roman_hitted2}}},
                       {8, {Flag{&MyVar2::roman_taken3}}, {Flag{&MyVar2::roman_hitted3}}},
                       {9, {Flag{&MyVar2::roman_taken1}}, {Flag{&MyVar2::roman_hitted1}}},
                       {10, {Flag{&MyVar2::rod_taken}}, {Flag{&MyVar2::rod_hitted1}, Flag{&MyVar2::rod_hitted2}}},
                       {11, {Flag{&MyVar2::roman_taken4}}, {Flag{&MyVar2::roman_hitted4}}},
                       {12, {Flag{&MyVar2::scissor_taken}}, {Flag{&MyVar2::scissor_hitted}}},
                       {13, {Flag{&MyVar2::key_taken}}, {Flag{&MyVar2::key_hitted}}},
                       {14, {Flag{&MyVar2::knife_taken}}, {Flag{&MyVar2::knife_hitted}}},
                       {15, {Flag{&MyVar2::stick_taken}}, {Flag{&MyVar2::sharpstick_taken}}, openOnFrame(2)},
                       {16, {Flag{&MyVar2::sharpstick_taken}}, {Flag{&MyVar2::sharpstick_hitted}}},
                       {17, {Flag{&MyVar2::fish_taken}}, {Flag{&MyVar2::fish_hitted}}},
                       {18, {Flag{&MyVar2::blue_egg_taken}}, {Flag{&MyVar2::blue_egg_clicked}}},
                       {19, {Flag{&MyVar2::green_egg_taken}}, {Flag{&MyVar2::green_egg_clicked}}},
                       {20, {Flag{&MyVar2::yellow_egg_taken}}, {Flag{&MyVar2::yellow_egg_clicked}}},
                       {21, {Flag{&MyVar2::red_egg_taken}}, {Flag{&MyVar2::red_egg_clicked}}},
                       {22, {Flag{&MyVar2::any_egg_clicked}}, {Flag{&MyVar2::puzzle_solved}}, openOnFrame(4)}},
        // Pressed, they go at once and leave the close-up's zoom; only the first icon flies in.
        .pick_up = {.plain = EventType::Press,
                    .counted = EventType::Press,
                    .shrinks = false,
                    .leaves_zoom = true,
                    .count = Count{&MyVar2::IconCount},
                    .show_count = [](GameDocument& d) { static_cast<VORLEN2&>(d).icon_text(); }},
    };
}
}  // namespace

VORLEN2::VORLEN2(Stores& stores) : GameDocument(houseLayout(), std::make_unique<MyVar2>(), stores) {}

bool VORLEN2::anyEggPlaced() {
    return var().green_egg_clicked || var().yellow_egg_clicked || var().red_egg_clicked ||
           var().blue_egg_clicked;
}

void VORLEN2::StarVis() {
    Clip* md22 = itemClip(22);
    if (!md22) return;
    const std::pair<const char*, bool> marks[] = {{"b1", var().green_egg_clicked},
                                                  {"b2", var().yellow_egg_clicked},
                                                  {"b3", var().red_egg_clicked},
                                                  {"b4", var().blue_egg_clicked}};
    for (const auto& [name, placed] : marks)
        if (Clip* m = md22->child(name); m && placed) m->gotoAndStop(2);
}

void VORLEN2::icon_text() {
    Clip* md1 = itemClip(1);
    Clip* t = md1 ? md1->child("gtxt") : nullptr;
    if (!t) return;
    const double n = var().IconCount;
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
    if (var().key_taken1) stopCountdown();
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
            var().any_egg_clicked = true;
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
