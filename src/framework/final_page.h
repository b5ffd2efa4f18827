#pragma once
// The final page every game shares: the score printed in the framed box that
// the art scripts draw. Where the digits go is the game's layout table's
// "final.score" (svgkit.py SCORE_TEXT_BOX, the frame less its rim), read
// into the game's layout.
#include <cstdint>
#include <string>

#include "platform/clip.h"

namespace et {

struct FinalPageLayout {
    double score_size = 40;
    // Under the score's box, centred on it: how many tip levels were taken.
    double hints_gap = 8, hints_w = 360, hints_h = 34;
    double hints_size = 22;
};

inline constexpr FinalPageLayout kFinalPage{};

// Prints `score` into the final page's text clip `total_txt`, in `box`, in the game's colour.
void printScore(Clip& total_txt, int score, const Rect& box, std::uint32_t rgb);
// Where the tip count goes under the score's box.
Rect hintsBoxUnder(const Rect& score_box);
// Prints "N tips taken" (or none) into the final page's text clip `hints_txt`, under `score_box`.
void printHintsTaken(Clip& hints_txt, int taken, const Rect& score_box, std::uint32_t rgb);
std::string hintsTakenLine(int taken);

}  // namespace et
