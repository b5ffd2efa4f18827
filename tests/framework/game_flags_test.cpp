// The look-ups a game's clips make through the shell: the hosted document and
// its state class's flags by name, on the stage and off it.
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
    EXPECT_TRUE(flagSet(part, "obj6_taken"));
    EXPECT_TRUE(allSet(part, {}));
    EXPECT_FALSE(allSet(part, {"obj6_taken", "obj7_taken"}));
    setFlag(part, "obj7_taken");
    EXPECT_TRUE(allSet(part, {"obj6_taken", "obj7_taken"}));
    // A name the state class lacks reads as unset, and setting it adds no flag.
    EXPECT_FALSE(flagSet(part, "obj6_takn"));
    setFlag(part, "obj6_takn");
    EXPECT_FALSE(flagSet(part, "obj6_takn"));
    EXPECT_FALSE(allSet(part, {"obj6_taken", "obj6_takn"}));
}

TEST(GameFlags, AClipOffTheStageHasNoGameAndNoFlags) {
    testing::DocumentFixture f(slotGames());
    f.startNewGame(1);
    const Clip loose;
    EXPECT_EQ(hostedGame(loose), nullptr);
    setFlag(loose, "obj6_taken");
    EXPECT_FALSE(flagSet(loose, "obj6_taken"));
    EXPECT_EQ(MyVar3::fields().get("obj6_taken"), nlohmann::json(false));
    EXPECT_FALSE(allSet(loose, {"obj6_taken"}));
    EXPECT_TRUE(allSet(loose, {}));
}

TEST(GameFlags, TakenFlagsNameTheItem) {
    EXPECT_EQ(takenFlag(6), "obj6_taken");
    EXPECT_EQ(takenFlag(14), "obj14_taken");
}

}  // namespace
}  // namespace et
