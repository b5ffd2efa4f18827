// The look-ups a game's clips make: the document they belong to and its
// state's flags, on the stage and off it, the two conditions with their rules
// for an empty list, and each document keeping a state of its own.
#include <gtest/gtest.h>

#include "document_fixture.h"
#include "framework/game_flags.h"
#include "games/slot1/myvar3.h"
#include "games/slot1/vorlen3.h"
#include "games/slot3/myvar2.h"

namespace et {
namespace {

TEST(GameFlags, ClipsOnTheStageReadAndSetTheirDocumentsFlags) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    Clip& part = doc.addChild(std::make_unique<Clip>());
    const Flag obj6{&MyVar3::obj6_taken};
    EXPECT_EQ(hostedGame(part), &doc);
    EXPECT_FALSE(flagSet(part, obj6));
    setFlag(part, obj6);
    EXPECT_TRUE(doc.stateAs<MyVar3>().obj6_taken);
    EXPECT_EQ(doc.state().fields().get("obj6_taken"), nlohmann::json(true)) << "the saved field is the member";
    EXPECT_TRUE(flagSet(part, obj6));
    EXPECT_TRUE(flagSet(doc, obj6));
    setFlag(part, obj6, false);
    EXPECT_FALSE(doc.stateAs<MyVar3>().obj6_taken);
    // No flag at all is never set and sets nothing.
    setFlag(part, Flag{});
    EXPECT_FALSE(flagSet(part, Flag{}));
}

TEST(GameFlags, AnItemsTakenFlagIsTheFirstItsHeldItemsRowGives) {
    testing::DocumentFixture f(slotGames());
    GameDocument& study = f.startNewGame(1);
    setFlag(study, takenFlag(6));
    EXPECT_TRUE(study.stateAs<MyVar3>().obj6_taken);
    EXPECT_FALSE(study.stateAs<MyVar3>().obj7_taken);
    EXPECT_EQ(Flag{&MyVar3::obj6_taken}.field().nameIn(study.state()), "obj6_taken");
    // Slot 3's items are named for what they are: item 2 is the axe.
    GameDocument& house = f.startNewGame(3);
    setFlag(house, takenFlag(2));
    EXPECT_TRUE(house.stateAs<MyVar2>().axe_taken);
    EXPECT_TRUE(flagSet(house, Flag{&MyVar2::axe_taken}));
    // An item the rows never give has no taken flag: it reads unset and sets nothing.
    EXPECT_FALSE(flagSet(house, takenFlag(99)));
}

TEST(GameFlags, AllOfHoldsWhenEveryFlagIsSetAndAnyOfWhenOneIs) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    Clip& part = doc.addChild(std::make_unique<Clip>());
    const Flag obj6{&MyVar3::obj6_taken}, obj7{&MyVar3::obj7_taken};
    const AllOf both{obj6, obj7};
    const AnyOf either{obj6, obj7};
    EXPECT_FALSE(holds(part, both));
    EXPECT_FALSE(holds(part, either));
    setFlag(part, obj7);
    EXPECT_FALSE(holds(part, both));
    EXPECT_TRUE(holds(part, either));
    setFlag(part, obj6);
    EXPECT_TRUE(holds(part, both));
    EXPECT_TRUE(holds(doc, both));
    // The empty rules: an empty AllOf always holds, an empty AnyOf never does.
    EXPECT_TRUE(holds(part, AllOf{}));
    EXPECT_FALSE(holds(part, AnyOf{}));
    EXPECT_TRUE(holds(doc, AllOf{}));
    EXPECT_FALSE(holds(doc, AnyOf{}));
}

TEST(GameFlags, AClipOffTheStageHasNoGameAndNoFlags) {
    testing::DocumentFixture f(slotGames());
    GameDocument& doc = f.startNewGame(1);
    const Clip loose;
    const Flag obj6{&MyVar3::obj6_taken};
    EXPECT_EQ(hostedGame(loose), nullptr);
    setFlag(loose, obj6);
    EXPECT_FALSE(flagSet(loose, obj6));
    EXPECT_FALSE(doc.stateAs<MyVar3>().obj6_taken);
    EXPECT_FALSE(holds(loose, AllOf{obj6}));
    EXPECT_FALSE(holds(loose, AnyOf{obj6}));
    EXPECT_TRUE(holds(loose, AllOf{}));
}

TEST(GameFlags, AFlagIsTheSameFlagOnlyForTheSameMemberOfTheSameClass) {
    EXPECT_EQ(Flag{&MyVar3::obj6_taken}, Flag{&MyVar3::obj6_taken});
    EXPECT_FALSE(Flag{&MyVar3::obj6_taken} == Flag{&MyVar3::obj7_taken});
    EXPECT_FALSE(Flag{&MyVar3::HitClip} == Flag{&MyVar2::HitClip}) << "same name, another game";
    EXPECT_EQ(takenFlag(6), takenFlag(6));
    EXPECT_FALSE(takenFlag(6) == Flag{&MyVar3::obj6_taken}) << "resolved only in a game";
    EXPECT_TRUE(Flag{}.none());
    EXPECT_FALSE(takenFlag(6).none());
}

#ifdef NDEBUG
TEST(GameFlags, AFlagOfAnotherGamesStateIsRefusedAndReadsUnset) {
    testing::DocumentFixture f(slotGames());
    GameDocument& study = f.startNewGame(1);
    study.HitClip() = true;
    // A debug build stops at the refusal; a release build logs it and reads nothing.
    EXPECT_FALSE(flagSet(study, Flag{&MyVar2::HitClip}));
    setFlag(study, Flag{&MyVar2::lad_hits2});
    EXPECT_TRUE(study.HitClip());
}
#endif

// Two documents of one game side by side, each with its own store: what one
// player does is not in the other's state or store, and leaving one leaves
// the other's state whole.
TEST(OneStatePerDocument, TwoDocumentsOfTheSameGameKeepTheirOwnStateAndStore) {
    testing::DocumentServices first, second;
    first.log.setCapture(true);
    auto a = std::make_unique<VORLEN3>(first.stores);
    auto b = std::make_unique<VORLEN3>(second.stores);
    auto& doc_a = static_cast<GameDocument&>(first.rt.stage.setRoot(std::move(a)));
    // The second on the first's stage too: side by side in one runtime.
    auto& doc_b = static_cast<GameDocument&>(doc_a.addChild(std::move(b)));
    EXPECT_NE(&doc_a.state(), &doc_b.state());
    EXPECT_NE(&doc_a.so(), &doc_b.so());

    Clip& part_a = doc_a.addChild(std::make_unique<Clip>());
    Clip& part_b = doc_b.addChild(std::make_unique<Clip>());
    EXPECT_EQ(hostedGame(part_a), &doc_a);
    EXPECT_EQ(hostedGame(part_b), &doc_b) << "a clip belongs to the document above it";

    setFlag(part_a, Flag{&MyVar3::obj6_taken});
    doc_a.TopCount() = 3;
    doc_a.order() = {6};
    EXPECT_TRUE(doc_a.stateAs<MyVar3>().obj6_taken);
    EXPECT_FALSE(doc_b.stateAs<MyVar3>().obj6_taken);
    EXPECT_FALSE(flagSet(part_b, Flag{&MyVar3::obj6_taken}));
    EXPECT_EQ(doc_b.TopCount(), 0);
    EXPECT_TRUE(doc_b.order().empty());

    doc_b.stateAs<MyVar3>().solve1 = true;
    EXPECT_FALSE(doc_a.stateAs<MyVar3>().solve1);

    // Saved: each record in its own store.
    doc_a.once = doc_b.once = true;
    doc_a.saveFun();
    EXPECT_EQ(doc_a.so().get("obj6_taken"), nlohmann::json(true));
    EXPECT_EQ(doc_a.so().get("solve1"), nlohmann::json(false));
    EXPECT_FALSE(doc_b.so().get("obj6_taken")) << "nothing saved in the second store yet";
    doc_b.saveFun();
    EXPECT_EQ(doc_b.so().get("solve1"), nlohmann::json(true));
    EXPECT_EQ(doc_b.so().get("obj6_taken"), nlohmann::json(false));

    // A reset of one is the one's only.
    doc_b.reset_fun();
    EXPECT_FALSE(doc_b.stateAs<MyVar3>().solve1);
    EXPECT_TRUE(doc_a.stateAs<MyVar3>().obj6_taken);
    EXPECT_EQ(doc_a.TopCount(), 3);

    // Scripts read the state of the document that joined the stage last; as it
    // leaves, the other's answers again.
    ASSERT_NE(first.rt.state("MyVar3"), nullptr);
    EXPECT_EQ(first.rt.state("MyVar3"), &doc_b.state().fields());
    doc_a.removeChild(&doc_b);
    first.rt.disposeRetired();
    EXPECT_EQ(first.rt.state("MyVar3"), &doc_a.state().fields());
    EXPECT_EQ(*first.rt.state("MyVar3")->get("TopCount"), 3);
    first.rt.stage.clear();
    EXPECT_EQ(first.rt.state("MyVar3"), nullptr) << "no document, no state under its name";
}

}  // namespace
}  // namespace et
