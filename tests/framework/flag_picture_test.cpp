// A picture that shows what was done follows its flags as it is shown and when
// a clip it lies under is refreshed, and never takes a tap.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "framework/flag_picture.h"
#include "games/slot1/myvar3.h"

namespace et {
namespace {

TEST(FlagPicture, FollowsItsFlagsAsShownAndOnRefreshDeepInATree) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    Clip& view = doc.addChild(std::make_unique<Clip>());
    Clip& box = view.addChild(std::make_unique<Clip>());
    // mark lies two levels below view, so the refresh started at view further down has to go
    // deeper than view's direct children to reach it.
    auto& mark =
        static_cast<FlagPicture&>(box.addChild(std::make_unique<FlagPicture>("slot1/mark", Flag{&MyVar3::obj3_hit})));
    // An empty Flag{} in the showing place sets no condition, so this picture starts out visible
    // and only its hiding flag, the last argument, can take it away.
    auto& reward = static_cast<FlagPicture&>(
        view.addChild(std::make_unique<FlagPicture>("slot1/item_6", Flag{}, Flag{&MyVar3::obj6_taken})));
    auto& gated = static_cast<FlagPicture&>(
        view.addChild(std::make_unique<FlagPicture>("slot1/clue", Flag{&MyVar3::obj3_hit}, Flag{&MyVar3::obj6_taken})));
    for (Clip* c : {static_cast<Clip*>(&mark), static_cast<Clip*>(&reward), static_cast<Clip*>(&gated)})
        c->gotoAndStop(1);
    EXPECT_FALSE(mark.visible()) << "shown only once its flag is set";
    EXPECT_TRUE(reward.visible()) << "shown until its hiding flag is set";
    EXPECT_FALSE(gated.visible());
    EXPECT_FALSE(mark.inputEnabled());

    setFlag(view, Flag{&MyVar3::obj3_hit});
    EXPECT_FALSE(mark.visible()) << "not refreshed yet";
    refreshFlagPictures(view);
    EXPECT_TRUE(mark.visible()) << "refreshed under a child of the view";
    EXPECT_TRUE(gated.visible());

    // obj3_hit stays set from the step above. gated now has both its flags set and has to hide,
    // while mark, which was given no hiding flag, stays in view.
    setFlag(view, Flag{&MyVar3::obj6_taken});
    refreshFlagPictures(view);
    EXPECT_FALSE(reward.visible());
    EXPECT_FALSE(gated.visible()) << "its hiding flag wins over its showing one";
    EXPECT_TRUE(mark.visible());
}

}  // namespace
}  // namespace et
