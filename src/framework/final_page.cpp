#include "framework/final_page.h"

#include <string>

namespace et {

void printScore(Clip& total_txt, int score, std::uint32_t rgb) {
    const Rect& box = kFinalPage.score_box;
    total_txt.setTextBox(box);
    total_txt.setTextStyle(TextStyle{.size = kFinalPage.score_size, .rgb = rgb, .bold = true,
                                     .align = TextStyle::Align::Centre, .width = box.w});
    total_txt.setText(std::to_string(score));
}

std::string hintsTakenLine(int taken) {
    if (taken <= 0) return "No tips taken";
    return std::to_string(taken) + (taken == 1 ? " tip taken" : " tips taken");
}

void printHintsTaken(Clip& hints_txt, int taken, std::uint32_t rgb) {
    const Rect& box = kFinalPage.hints_box;
    hints_txt.setTextBox(box);
    hints_txt.setTextStyle(TextStyle{.size = kFinalPage.hints_size, .rgb = rgb, .bold = true,
                                     .align = TextStyle::Align::Centre, .width = box.w});
    hints_txt.setText(hintsTakenLine(taken));
}

}  // namespace et
