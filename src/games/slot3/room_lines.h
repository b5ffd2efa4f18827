#pragma once
// What the garden house says in words, in the framework's short line
// (framework/try_feedback.h), when a tap is answered by a reason rather than a
// change: each is one short sentence that fits the line on one row.
#include <array>

namespace et::slot3 {

inline constexpr const char* kTooHigh = "It is too high to reach from the floor.";
inline constexpr const char* kLadderDrags = "Drag the ladder to its other mark.";
inline constexpr const char* kCarvedUnderDust = "Something is carved under the dust.";

inline constexpr std::array kRoomLines = {kTooHigh, kLadderDrags, kCarvedUnderDust};

}  // namespace et::slot3
