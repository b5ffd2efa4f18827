// A game's layout choices are independent: each one changes only what it
// names. The test game's two builds with one choice swapped for the other's.
#include <gtest/gtest.h>

#include "../testgame/test_game.h"
#include "document_fixture.h"
#include "framework/scene_view.h"

namespace et {
namespace {

using namespace et::testing;

// Long enough for the fade's wait and its 20 frames.
constexpr TimeMs kFadeOverMs = 1500;

struct TransitionCase {
    const char* what;
    int slot;
    Transition transition;
};

// The test games with slot `slot`'s transition replaced.
std::vector<SlotGame> withTransition(int slot, Transition t) {
    std::vector<SlotGame> games = testGames();
    games[slot].make = [slot, t] {
        GameLayout layout = testGameLayout(slot == 1 ? TestStyle::Instant : TestStyle::Faded);
        layout.transition = t;
        return std::make_unique<GameDocument>(std::move(layout));
    };
    return games;
}

TEST(LayoutChoices, TheTransitionAloneDecidesWhetherAScenesChangeAndAZoomWaitForTheFade) {
    const TransitionCase cases[] = {
        {"the paged bar and chained arrows behind a fade", 1, Transition::Fade},
        {"the sliding bar and back arrow cut", 2, Transition::Cut},
    };
    for (const TransitionCase& c : cases) {
        const std::vector<SlotGame> games = withTransition(c.slot, c.transition);
        DocumentFixture fx{games};
        GameDocument& d = fx.startNewGame(c.slot);
        const bool fades = c.transition == Transition::Fade;
        EXPECT_EQ(d.child("BlackTween") != nullptr, fades) << c.what;

        d.Right_btnFun();
        EXPECT_EQ(d.currentLabel(), fades ? "main" : "f1") << c.what;
        EXPECT_EQ(d.inputEnabled(), !fades) << c.what << ": input waits with the fade";
        fx.wait(kFadeOverMs);
        EXPECT_EQ(d.currentLabel(), "f1") << c.what;
        EXPECT_TRUE(d.inputEnabled()) << c.what;

        ASSERT_NE(d.spotGroup(), nullptr) << c.what;
        d.spotGroup()->spotTapped(1);
        EXPECT_EQ(d.TopCount(), fades ? 0 : 1) << c.what;
        fx.wait(kFadeOverMs);
        EXPECT_EQ(d.TopCount(), 1) << c.what;
        EXPECT_TRUE(d.inputEnabled()) << c.what;
    }
}

}  // namespace
}  // namespace et
