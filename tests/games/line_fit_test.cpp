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
#include "render/text_layouts.h"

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
        PangoLayout* layout = layouts.layout(text, line->textStyle());
        PangoRectangle ink, logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        const double left = line->textBox().x + ink.x, right = left + ink.width;
        EXPECT_EQ(pango_layout_get_line_count(layout), 1) << "\"" << text << "\" wraps";
        EXPECT_GE(left - plate.x, kClear) << "\"" << text << "\" starts " << left - plate.x << " from the left end";
        EXPECT_GE(plate.x + plate.w - right, kClear) << "\"" << text << "\" ends " << plate.x + plate.w - right
                                                     << " from the right end";
        EXPECT_LE(line->textBox().y + logical.height, plate.y + plate.h) << "\"" << text << "\" runs below the plate";
    }
}

}  // namespace
}  // namespace et
