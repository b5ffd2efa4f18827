/*
 * Keeps the study's play state as one list of type, name and starting value, which is expanded in
 * two places. The struct body turns it into plain data members, and the constructor in the source
 * file passes it to ET_STATE_FIELDS, so a new field takes one new row. Clips reach the flags
 * through pointers to members such as Flag{&MyVar3::obj1_hit}, while the document class reads and
 * writes them through var(). The document's layout also pairs these flags to tell which items are
 * in the bar, so one flag can matter both to a puzzle and to the item table.
 */
#pragma once
// MyVar3: the progress of this game and its zoom state.
// The fields are declared once, in the order the saved record writes them
// (after "lastFrame", which the record writes among the document's keys).
#include <string>
#include <vector>

#include "framework/game_state.h"

namespace et {

// The number in a `_hit` name need not be that of the item used: item 35 sets obj1_hit and item 9
// sets obj2_hit, while items 13 and 14 set done1_hit and done2_hit. Find where a flag is used
// before giving it another job. Moving a row changes the record order. A type or value with a bare
// comma, such as a map of two types, would split into extra macro arguments, and a line comment
// inside the list would swallow the rows that the backslashes join to it.
#define ET_MYVAR3_FIELDS(X) \
    X(int, lastFrame, 0) \
    X(int, TopCount, 0) \
    X(int, TopCount1, 0) \
    X(bool, HitClip, false) \
    X(bool, menu_clicked, false) \
    X(int, cframe, 1) \
    X(int, bgf, 1) \
    X(bool, DragClip, false) \
    X(double, panelFrame, 1.0) \
    X(std::string, pframe, std::string{}) \
    X(bool, opens, false) \
    X(std::vector<int>, array, std::vector<int>{}) \
    X(bool, GameEnd, false) \
    X(bool, obj1_taken, false) \
    X(bool, obj2_taken, false) \
    X(bool, obj3_taken, false) \
    X(bool, obj4_taken, false) \
    X(bool, obj5_taken, false) \
    X(bool, fuse1_taken, false) \
    X(bool, fuse2_taken, false) \
    X(bool, fuse3_taken, false) \
    X(bool, fuse4_taken, false) \
    X(bool, obj6_taken, false) \
    X(bool, obj7_taken, false) \
    X(bool, obj8_taken, false) \
    X(bool, obj9_taken, false) \
    X(bool, obj10_taken, false) \
    X(bool, obj11_taken, false) \
    X(bool, obj12_taken, false) \
    X(bool, obj13_taken, false) \
    X(bool, obj14_taken, false) \
    X(bool, obj15_taken, false) \
    X(bool, obj16_taken, false) \
    X(bool, obj17_taken, false) \
    X(bool, obj18_taken, false) \
    X(bool, obj19_taken, false) \
    X(bool, obj20_taken, false) \
    X(bool, obj21_taken, false) \
    X(bool, obj22_taken, false) \
    X(bool, obj23_taken, false) \
    X(bool, obj24_taken, false) \
    X(bool, obj25_taken, false) \
    X(bool, obj26_taken, false) \
    X(bool, obj27_taken, false) \
    X(bool, obj28_taken, false) \
    X(bool, obj29_taken, false) \
    X(bool, obj30_taken, false) \
    X(bool, obj31_taken, false) \
    X(bool, obj32_taken, false) \
    X(bool, obj33_taken, false) \
    X(bool, obj34_taken, false) \
    X(bool, obj35_taken, false) \
    X(bool, obj36_taken, false) \
    X(bool, obj37_taken, false) \
    X(bool, open1, false) \
    X(bool, open2, false) \
    X(bool, Click1, false) \
    X(bool, Click2, false) \
    X(bool, Click3, false) \
    X(bool, Click4, false) \
    X(bool, Click5, false) \
    X(bool, Click6, false) \
    X(bool, Click7, false) \
    X(bool, Click8, false) \
    X(bool, Click9, false) \
    X(bool, Click10, false) \
    X(bool, solve1, false) \
    X(bool, solve2, false) \
    X(bool, solve3, false) \
    X(bool, solve4, false) \
    X(bool, solve5, false) \
    X(bool, solve6, false) \
    X(bool, solve7, false) \
    X(bool, obj1_hit, false) \
    X(bool, obj2_hit, false) \
    X(bool, obj3_hit, false) \
    X(bool, obj4_hit, false) \
    X(bool, obj4_hit1, false) \
    X(bool, obj5_hit, false) \
    X(bool, fuse1_hit, false) \
    X(bool, fuse2_hit, false) \
    X(bool, fuse3_hit, false) \
    X(bool, fuse4_hit, false) \
    X(bool, obj6_hit, false) \
    X(bool, obj7_hit, false) \
    X(bool, obj8_hit, false) \
    X(bool, obj9_hit, false) \
    X(bool, obj9_hit1, false) \
    X(bool, obj9_hit2, false) \
    X(bool, obj10_hit, false) \
    X(bool, obj11_hit, false) \
    X(bool, obj12_hit, false) \
    X(bool, obj13_hit, false) \
    X(bool, obj14_hit, false) \
    X(bool, obj15_hit, false) \
    X(bool, obj16_hit, false) \
    X(bool, obj17_hit, false) \
    X(bool, obj18_hit, false) \
    X(bool, obj19_hit, false) \
    X(bool, obj20_hit, false) \
    X(bool, obj21_hit, false) \
    X(bool, obj22_hit, false) \
    X(bool, obj23_hit, false) \
    X(bool, obj24_hit, false) \
    X(bool, obj25_hit, false) \
    X(bool, obj26_hit, false) \
    X(bool, obj27_hit, false) \
    X(bool, obj28_hit, false) \
    X(bool, obj29_hit, false) \
    X(bool, obj30_hit, false) \
    X(bool, obj31_hit, false) \
    X(bool, obj32_hit, false) \
    X(bool, obj33_hit, false) \
    X(bool, obj34_hit, false) \
    X(bool, obj35_hit, false) \
    X(bool, done1_hit, false) \
    X(bool, done2_hit, false) \
    X(bool, HitDone, false) \
    X(bool, all_hit, false) \
    X(bool, puz, false) \
    X(bool, reach, false) \
    X(bool, drag, false) \
    X(double, BlackCount, 0.0)

// One document's state: every field an ordinary member, the saved ones
// registered in record order as the state is made.
struct MyVar3 final : StateClass<MyVar3> {
    static constexpr const char* kName = "MyVar3";
    // The saved-game store.
    static constexpr const char* kStoreName = "part3";

    // Declares the members in list order, which in C++ is also the order they are initialised in,
    // whatever order a constructor names them.
    ET_MYVAR3_FIELDS(ET_DECLARE_FIELD)

    MyVar3();
};

}  // namespace et
