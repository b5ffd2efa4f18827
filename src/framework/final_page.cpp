/*
 * Formats and places two lines of the last page, the score in its box and the tip count centred
 * below it.
 */
#include "framework/final_page.h"

#include <string>

namespace et {

void printScore(Clip& total_txt, int score, const Rect& box, std::uint32_t rgb) {
    total_txt.setTextBox(box);
    total_txt.setTextStyle(TextStyle{.size = kFinalPage.score_size, .rgb = rgb, .bold = true,
                                     .align = TextStyle::Align::Centre, .width = box.w});
    total_txt.setText(std::to_string(score));
}

std::string hintsTakenLine(int taken) {
    // Zero and negative counts share one wording; 1 alone takes the singular.
    if (taken <= 0) return "No tips taken";
    return std::to_string(taken) + (taken == 1 ? " tip taken" : " tips taken");
}

// The tip box keeps its own width and may overhang the score's: a score box at x 300, 200 wide,
// puts the 360-wide box at 300 + (200 - 360) / 2 = 220.
Rect hintsBoxUnder(const Rect& score_box) {
    return Rect{score_box.x + (score_box.w - kFinalPage.hints_w) / 2, score_box.y + score_box.h + kFinalPage.hints_gap,
                kFinalPage.hints_w, kFinalPage.hints_h};
}

void printHintsTaken(Clip& hints_txt, int taken, const Rect& score_box, std::uint32_t rgb) {
    const Rect box = hintsBoxUnder(score_box);
    hints_txt.setTextBox(box);
    hints_txt.setTextStyle(TextStyle{.size = kFinalPage.hints_size, .rgb = rgb, .bold = true,
                                     .align = TextStyle::Align::Centre, .width = box.w});
    hints_txt.setText(hintsTakenLine(taken));
}

}  // namespace et
