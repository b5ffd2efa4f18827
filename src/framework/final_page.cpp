#include "framework/final_page.h"

#include <string>

namespace et {

void printScore(Clip& total_txt, int score, const Rect& box, std::uint32_t rgb) {
    total_txt.setTextBox(box);
    total_txt.setTextStyle(TextStyle{.size = kFinalPage.score_size, .rgb = rgb, .bold = true,
                                     .align = TextStyle::Align::Centre, .width = box.w});
    total_txt.setText(std::to_string(score));
}

}  // namespace et
