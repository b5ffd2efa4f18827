#pragma once
// MyVar2: the progress of this game and its zoom state.
// The fields are declared once, in the order the saved record writes them
// (after "lastFrame", which the record writes among the document's keys).
#include <string>
#include <vector>

#include "framework/game_state.h"

namespace et {

#define ET_MYVAR2_FIELDS(X) \
    X(int, lastFrame, 0) \
    X(int, TopCount, 0) \
    X(bool, HitClip, false) \
    X(bool, menu_clicked, false) \
    X(bool, gamedeactive, false) \
    X(int, cframe, 1) \
    X(int, bgf, 1) \
    X(bool, DragClip, false) \
    X(double, panelFrame, 1.0) \
    X(bool, dir_seen, false) \
    X(bool, dir_used, false) \
    X(bool, icon1_taken, false) \
    X(double, IconCount, 0.0, Range{.min = 0, .max = 3}) \
    X(bool, axe_taken, false) \
    X(bool, axe_hitted, false) \
    X(bool, icon2_taken, false) \
    X(bool, icon1_hitted, false) \
    X(bool, icon2_hitted, false) \
    X(bool, icon3_hitted, false) \
    X(bool, key_taken1, false) \
    X(bool, puzzle_solved, false) \
    X(bool, brush_taken, false) \
    X(bool, brush_hitted, false) \
    X(bool, num_4132_seen, false) \
    X(bool, num_4132_used, false) \
    X(bool, paper_taken, false) \
    X(bool, paper_clicked, false) \
    X(bool, paper_seen, false) \
    X(bool, num_9736_seen, false) \
    X(bool, num_9736_used, false) \
    X(bool, icon3_taken, false) \
    X(bool, roman_taken5, false) \
    X(bool, roman_taken2, false) \
    X(bool, roman_taken3, false) \
    X(bool, mushroom_clicked, false) \
    X(bool, roman_taken1, false) \
    X(bool, rod_taken, false) \
    X(bool, rod_hitted1, false) \
    X(bool, roman_taken4, false) \
    X(bool, rod_hitted2, false) \
    X(bool, scissor_taken, false) \
    X(bool, roman_hitted1, false) \
    X(bool, roman_hitted2, false) \
    X(bool, roman_hitted3, false) \
    X(bool, roman_hitted4, false) \
    X(bool, roman_hitted5, false) \
    X(bool, animal_foots_seen, false) \
    X(bool, animal_foots_used, false) \
    X(bool, key_taken, false) \
    X(bool, key_hitted, false) \
    X(bool, knife_taken, false) \
    X(bool, stick_taken, false) \
    X(bool, stick_clicked, false) \
    X(bool, knife_hitted, false) \
    X(bool, sharpstick_taken, false) \
    X(bool, sharpstick_hitted, false) \
    X(bool, fish_taken, false) \
    X(bool, fish_hitted, false) \
    X(bool, blue_egg_taken, false) \
    X(bool, green_egg_taken, false) \
    X(bool, yellow_egg_taken, false) \
    X(bool, scissor_hitted, false) \
    X(bool, red_egg_taken, false) \
    X(bool, green_egg_clicked, false) \
    X(bool, yellow_egg_clicked, false) \
    X(bool, red_egg_clicked, false) \
    X(bool, blue_egg_clicked, false) \
    X(bool, any_egg_clicked, false) \
    X(bool, all_egg_clicked, false) \
    X(bool, eggs_moved, false) \
    X(bool, key_hitted1, false) \
    X(bool, lad_hits1, true) \
    X(bool, lad_hits2, false)

// One document's state: every field an ordinary member, the saved ones
// registered in record order as the state is made.
struct MyVar2 final : StateClass<MyVar2> {
    static constexpr const char* kName = "MyVar2";
    // The saved-game store.
    static constexpr const char* kStoreName = "vorlen";

    ET_MYVAR2_FIELDS(ET_DECLARE_FIELD)

    MyVar2();
};

}  // namespace et
