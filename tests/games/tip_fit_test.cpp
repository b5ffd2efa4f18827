// The step tip's dialog fits every tip the games' tables hold: each text wraps
// inside the dialog's words box, on at most its rows, and each heading sits on
// one row of its own. The stage is drawn at one scale whatever the window, so
// what fits on the stage fits at every window size.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "framework/art_places.h"
#include "framework/final_page.h"
#include "games/slot1/art_places.h"
#include "games/slot2/art_places.h"
#include "games/slot3/art_places.h"
#include "framework/step_hints.h"
#include "render/asset_paths.h"
#include "render/text_fit.h"

namespace et {
namespace {

void expectFits(TextLayouts& layouts, Clip& label, const std::string& text, const Rect& box, int max_rows) {
    label.setText(text);
    const test::TextFit fit = test::textFit(layouts, label, box);
    EXPECT_LE(fit.rows, max_rows) << "\"" << text << "\" takes " << fit.rows << " rows";
    EXPECT_GE(fit.left, 0) << "\"" << text << "\" runs past the left edge";
    EXPECT_GE(fit.right, 0) << "\"" << text << "\" runs past the right edge";
    EXPECT_GE(fit.below, 0) << "\"" << text << "\" runs " << -fit.below << " below its box";
}

TEST(TipDialogFit, EveryTipOfEveryGameFitsTheDialog) {
    TextLayouts layouts;
    const std::unique_ptr<Clip> dialog = tipDialogClip();
    Clip* words = dialog->child("tip_text");
    Clip* heading = dialog->child("tip_heading");
    ASSERT_NE(words, nullptr);
    ASSERT_NE(heading, nullptr);
    int texts = 0;
    for (int slot = 1; slot <= 3; ++slot) {
        SCOPED_TRACE("slot " + std::to_string(slot));
        std::ifstream in(findAssetsRoot() / ("slot" + std::to_string(slot)) / "solve_order.json");
        std::stringstream bytes;
        bytes << in.rdbuf();
        const Result<SolveOrder> order = parseSolveOrder(bytes.str());
        ASSERT_TRUE(order) << order.error();
        for (const SolveStep& step : order.value().steps)
            for (const std::string& text : step.texts) {
                expectFits(layouts, *words, text, kTipDialog.words, kTipDialog.max_rows);
                ++texts;
            }
    }
    EXPECT_GT(texts, 100);
    expectFits(layouts, *words, "Every step is done: the way out is open.", kTipDialog.words, kTipDialog.max_rows);
    for (int level = 1; level <= kHintLevels; ++level)
        expectFits(layouts, *heading, tipHeading(level), kTipDialog.heading, 1);
    expectFits(layouts, *heading, "Nothing is left to find", kTipDialog.heading, 1);
}

TEST(TipDialogFit, TheFinalPagesCountFitsUnderTheScore) {
    TextLayouts layouts;
    Clip line;
    for (const ArtLayout* game : {&slot1_art::kLayout, &slot2_art::kLayout, &slot3_art::kLayout}) {
        const Rect score_box = layoutBox(*game, "final.score");
        for (int taken : {0, 1, 2, 75, 9999}) {
            printHintsTaken(line, taken, score_box, 0x2a1a0a);
            expectFits(layouts, line, line.text(), hintsBoxUnder(score_box), 1);
        }
    }
}

}  // namespace
}  // namespace et
