#pragma once
// The final page every game shares: the score printed in the framed box that
// the art scripts draw. Where the digits go is the game's layout table's
// "final.score" (svgkit.py SCORE_TEXT_BOX, the frame less its rim), read
// into the game's layout.
#include <cstdint>

#include "platform/clip.h"

namespace et {

struct FinalPageLayout {
    double score_size = 40;
};

inline constexpr FinalPageLayout kFinalPage{};

// Prints `score` into the final page's text clip `total_txt`, in `box`, in the game's colour.
void printScore(Clip& total_txt, int score, const Rect& box, std::uint32_t rgb);

}  // namespace et
