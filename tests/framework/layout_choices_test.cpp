// A game's layout choices are independent: each one changes only what it
// names. The test game's two builds with one choice swapped for the other's.
#include <gtest/gtest.h>

#include <functional>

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

// The test games with one choice of slot `slot`'s layout changed.
std::vector<SlotGame> withChoice(int slot, std::function<void(GameLayout&)> change) {
    std::vector<SlotGame> games = testGames();
    games[slot].make = [slot, change](Stores& stores) {
        const TestStyle style = slot == 1 ? TestStyle::Instant : TestStyle::Faded;
        GameLayout layout = testGameLayout(style);
        change(layout);
        return makeTestGame(style, std::move(layout), stores);
    };
    return games;
}

TEST(LayoutChoices, TheTransitionAloneDecidesWhetherAScenesChangeAndAZoomWaitForTheFade) {
    const TransitionCase cases[] = {
        {"the paged bar and chained arrows behind a fade", 1, Transition::Fade},
        {"the sliding bar and back arrow cut", 2, Transition::Cut},
    };
    for (const TransitionCase& c : cases) {
        const std::vector<SlotGame> games = withChoice(c.slot, [t = c.transition](GameLayout& l) { l.transition = t; });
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

struct PanelCase {
    const char* what;
    int slot;
    PanelPersistence persistence;
};

// Whatever the bar, a close-up left open comes back open on resume exactly
// when the layout saves the panel's state.
TEST(LayoutChoices, TheCloseUpLeftOpenIsReopenedOnResumeExactlyWhenThePanelsStateIsSaved) {
    const PanelCase cases[] = {
        {"the paged bar, panel saved", 1, PanelPersistence::Saved},
        {"the sliding bar, panel not saved", 2, PanelPersistence::NotSaved},
    };
    for (const PanelCase& c : cases) {
        const std::vector<SlotGame> games =
            withChoice(c.slot, [p = c.persistence](GameLayout& l) { l.panel_persistence = p; });
        DocumentFixture fx{games};
        GameDocument& d = fx.startNewGame(c.slot);
        d.order() = {3};
        d.pannalscontentclicks(*d.itemClip(3));
        ASSERT_EQ(d.panel()->currentFrame(), 2) << c.what << ": the gem's close-up opens";
        EXPECT_TRUE(d.panelOpen()) << c.what;
        d.saveFun();

        // A new document, with a state of its own, as the shell makes for a resume.
        GameDocument& resumed = fx.host(c.slot);
        resumed.loadFun();
        resumed.GoFun();
        const bool saved = c.persistence == PanelPersistence::Saved;
        EXPECT_EQ(resumed.panel()->currentFrame(), saved ? 2 : 1) << c.what;
        EXPECT_EQ(resumed.panelOpen(), saved) << c.what;
    }
}

}  // namespace
}  // namespace et
