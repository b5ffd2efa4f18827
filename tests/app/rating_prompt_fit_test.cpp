// The rating prompt as the app asks for it: each button's words sit on one
// line, clear of the button's rounded ends, at the size they are drawn.
#include <gtest/gtest.h>

#include "monetisation/monetisation.h"
#include "platform/house_ad_views.h"
#include "platform/log.h"
#include "render/art_library.h"
#include "render/asset_paths.h"
#include "render/text_fit.h"

namespace et {
namespace {

// What the eye needs between the words and a button's end, in stage units.
constexpr double kClear = 12;

TEST(RatingPromptFit, EachLabelKeepsClearOfItsButtonsEnds) {
    Log log;
    ArtLibrary art{log, findAssetsRoot()};
    TextLayouts layouts;
    const std::unique_ptr<Clip> prompt = house_ad_views::ratingPrompt(Monetisation::ratingPromptDef());
    for (const char* name : {house_ad_views::kRateNow, house_ad_views::kLater, house_ad_views::kNever}) {
        SCOPED_TRACE(name);
        Clip* button = prompt->child(name);
        ASSERT_NE(button, nullptr);
        Clip* label = button->child("label");
        ASSERT_NE(label, nullptr);
        const Rect face = art.bounds(button->art());
        ASSERT_GT(face.w, 0) << button->art() << " has no picture";
        const test::TextFit fit = test::textFit(layouts, *label, face);
        EXPECT_EQ(fit.rows, 1) << "\"" << label->text() << "\" wraps";
        EXPECT_GE(fit.left, kClear) << "\"" << label->text() << "\" starts " << fit.left << " from the left end";
        EXPECT_GE(fit.right, kClear) << "\"" << label->text() << "\" ends " << fit.right << " from the right end";
    }
}

}  // namespace
}  // namespace et
