// The look-ups a game's clips make through the shell: the hosted document and
// its state class's flags, on the stage and off it, and the two conditions with
// their rules for an empty list.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "framework/game_flags.h"
#include "games/slot1/myvar3.h"

namespace et {
namespace {

TEST(GameFlags, ClipsOnTheStageReadAndSetTheHostedGamesFlags) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    Clip& part = doc.addChild(std::make_unique<Clip>());
    EXPECT_EQ(hostedGame(part), &doc);
    EXPECT_FALSE(flagSet(part, takenFlag(6)));
    setFlag(part, takenFlag(6));
    EXPECT_EQ(MyVar3::fields().get("obj6_taken"), nlohmann::json(true));
    EXPECT_TRUE(flagSet(part, Flag{"obj6_taken"}));
    EXPECT_TRUE(flagSet(doc, Flag{"obj6_taken"}));
    // A name the state class lacks reads as unset, and setting it adds no flag.
    EXPECT_FALSE(flagSet(part, Flag{"obj6_takn"}));
    setFlag(part, Flag{"obj6_takn"});
    EXPECT_FALSE(flagSet(part, Flag{"obj6_takn"}));
    // No flag at all is never set and sets nothing.
    setFlag(part, Flag{});
    EXPECT_FALSE(flagSet(part, Flag{}));
}

TEST(GameFlags, AllOfHoldsWhenEveryFlagIsSetAndAnyOfWhenOneIs) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    Clip& part = doc.addChild(std::make_unique<Clip>());
    const AllOf both{Flag{"obj6_taken"}, Flag{"obj7_taken"}};
    const AnyOf either{Flag{"obj6_taken"}, Flag{"obj7_taken"}};
    EXPECT_FALSE(holds(part, both));
    EXPECT_FALSE(holds(part, either));
    setFlag(part, Flag{"obj7_taken"});
    EXPECT_FALSE(holds(part, both));
    EXPECT_TRUE(holds(part, either));
    setFlag(part, Flag{"obj6_taken"});
    EXPECT_TRUE(holds(part, both));
    EXPECT_TRUE(holds(doc, both));
    EXPECT_FALSE(holds(part, AllOf{Flag{"obj6_taken"}, Flag{"obj6_takn"}})) << "a misspelt flag never holds";
    // The empty rules: an empty AllOf always holds, an empty AnyOf never does.
    EXPECT_TRUE(holds(part, AllOf{}));
    EXPECT_FALSE(holds(part, AnyOf{}));
    EXPECT_TRUE(holds(doc, AllOf{}));
    EXPECT_FALSE(holds(doc, AnyOf{}));
}

TEST(GameFlags, AClipOffTheStageHasNoGameAndNoFlags) {
    testing::DocumentFixture f(slotGames());
    f.startNewGame(1);
    const Clip loose;
    EXPECT_EQ(hostedGame(loose), nullptr);
    setFlag(loose, Flag{"obj6_taken"});
    EXPECT_FALSE(flagSet(loose, Flag{"obj6_taken"}));
    EXPECT_EQ(MyVar3::fields().get("obj6_taken"), nlohmann::json(false));
    EXPECT_FALSE(holds(loose, AllOf{Flag{"obj6_taken"}}));
    EXPECT_FALSE(holds(loose, AnyOf{Flag{"obj6_taken"}}));
    EXPECT_TRUE(holds(loose, AllOf{}));
}

TEST(GameFlags, TakenFlagsNameTheItem) {
    EXPECT_EQ(takenFlag(6).name(), "obj6_taken");
    EXPECT_EQ(takenFlag(14).name(), "obj14_taken");
}

}  // namespace
}  // namespace et
