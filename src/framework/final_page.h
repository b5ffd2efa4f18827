#pragma once
// The final page every game shares: the score printed in the framed box that
// the art scripts draw (tools/art/svgkit.py SCORE_BOX, 370 295 220 70). The
// text box is the art box less its rim, so the 40-point digits sit in the
// middle of the frame.
#include <cstdint>
#include <string>

#include "platform/clip.h"

namespace et {

struct FinalPageLayout {
    Rect score_box{370, 306, 220, 58};
    double score_size = 40;
    // Under the score's frame: how many tip levels were taken.
    Rect hints_box{300, 372, 360, 34};
    double hints_size = 22;
};

inline constexpr FinalPageLayout kFinalPage{};

// Prints `score` into the final page's text clip `total_txt`, in the game's colour.
void printScore(Clip& total_txt, int score, std::uint32_t rgb);
// Prints "Tips taken: N" (or none) into the final page's text clip `hints_txt`.
void printHintsTaken(Clip& hints_txt, int taken, std::uint32_t rgb);
std::string hintsTakenLine(int taken);

}  // namespace et
