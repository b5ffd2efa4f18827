// A spot's looks following the flags: the first rule of the current frame whose
// flags are all set moves the spot, the others wait.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "framework/game_flags.h"
#include "framework/look_rules.h"
#include "games/slot1/myvar3.h"

namespace et {
namespace {

TEST(LookRules, TheFirstRuleOfTheFrameWithAllItsFlagsSetMovesTheSpot) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    Clip& spot = doc.addChild(std::make_unique<Clip>(Timeline{.frames = 6}));
    const std::vector<LookRule> rules = {
        {.from = 1, .flags = {Flag{&MyVar3::obj6_taken}, Flag{&MyVar3::obj7_taken}}, .to = 4},
        {.from = 1, .flags = {Flag{&MyVar3::obj6_taken}}, .to = 3},
        {.from = 3, .flags = {}, .to = 5},
        {.from = 1, .flags = {takenFlag(2)}, .to = 6},  // item 2 is never given: no flag, never set
    };
    spot.gotoAndStop(1);
    followLooks(spot, rules);
    EXPECT_EQ(spot.currentFrame(), 1) << "no flag set yet";

    setFlag(spot, Flag{&MyVar3::obj6_taken});
    followLooks(spot, rules);
    EXPECT_EQ(spot.currentFrame(), 3);
    followLooks(spot, rules);
    EXPECT_EQ(spot.currentFrame(), 5) << "a rule without flags always holds on its frame";
    followLooks(spot, rules);
    EXPECT_EQ(spot.currentFrame(), 5) << "no rule starts from frame 5";

    setFlag(spot, Flag{&MyVar3::obj7_taken});
    spot.gotoAndStop(1);
    followLooks(spot, rules);
    EXPECT_EQ(spot.currentFrame(), 4) << "rules are tried in order";
}

}  // namespace
}  // namespace et
