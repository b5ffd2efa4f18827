// The short line the games answer in: every sentence they put in it sits on
// one row, clear of the plate's rounded ends, at the size it is drawn. A longer
// one would wrap onto a second row below the plate.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "framework/try_feedback.h"
#include "games/slot3/room_lines.h"
#include "platform/log.h"
#include "render/art_library.h"
#include "render/asset_paths.h"
#include "render/text_fit.h"

namespace et {
namespace {

// What the eye needs between the words and the plate's end, in stage units.
constexpr double kClear = 16;

TEST(FeedbackLineFit, EverySentenceSitsOnOneRowWithinThePlate) {
    Log log;
    ArtLibrary art{log, findAssetsRoot()};
    TextLayouts layouts;
    const std::unique_ptr<Clip> line = feedbackLineClip();
    const Rect plate = art.bounds(line->art());
    ASSERT_GT(plate.w, 0) << line->art() << " has no picture";
    std::vector<std::string> sentences = {kStillMissing};
    sentences.insert(sentences.end(), slot3::kRoomLines.begin(), slot3::kRoomLines.end());
    for (const std::string& text : sentences) {
        line->setText(text);
        const test::TextFit fit = test::textFit(layouts, *line, plate);
        EXPECT_EQ(fit.rows, 1) << "\"" << text << "\" wraps";
        EXPECT_GE(fit.left, kClear) << "\"" << text << "\" starts " << fit.left << " from the left end";
        EXPECT_GE(fit.right, kClear) << "\"" << text << "\" ends " << fit.right << " from the right end";
        EXPECT_GE(fit.below, 0) << "\"" << text << "\" runs below the plate";
    }
}

}  // namespace
}  // namespace et
