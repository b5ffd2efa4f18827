#pragma once
// A small game built from the framework's rows, for tests: three rooms, a
// box holding a key, a chest the key opens holding a coin, a shelf with a
// gem, and a crate that hands out nine more items to fill the bar. Slot 1
// hosts it in the instant style, slot 2 in the faded style.
#include <memory>
#include <vector>

#include "framework/game_document.h"
#include "framework/game_state.h"
#include "games/slot_games.h"

namespace et {

#define ET_TESTVAR_FIELDS(X)                     \
    X(int, lastFrame, 0)                         \
    X(int, TopCount, 0)                          \
    X(bool, HitClip, false)                      \
    X(bool, DragClip, false)                     \
    X(double, panelFrame, 1.0)                   \
    X(bool, key_taken, false)                    \
    X(bool, chest_open, false)                   \
    X(bool, coin_taken, false)                   \
    X(bool, gem_taken, false)                    \
    X(int, crateCount, 0)

// The test game's state; the instant build's is "TestVar1" (store "testgame1"),
// the faded build's "TestVar2" ("testgame2").
struct TestVar final : StateClass<TestVar> {
    ET_TESTVAR_FIELDS(ET_DECLARE_FIELD)
    // The inventory order: the instant game keeps it here, the faded one on its document.
    std::vector<int> array;

    explicit TestVar(bool instant);
    std::vector<int>* order() override { return keeps_order_ ? &array : nullptr; }

private:
    bool keeps_order_;
};

inline constexpr int kTestGameItems = 12;
// The crate's items: 4 to 12.
inline constexpr int kFirstCrateItem = 4;

// The test game's two builds: the instant one moves as slots 1 and 2 do, the
// faded one as slot 3 does (fades, a sliding bar, the panel's state saved).
enum class TestStyle { Instant, Faded };

GameContent testGameContent(TestStyle style);
// The layout makeTestGame builds its document from (a test may change one choice of it).
GameLayout testGameLayout(TestStyle style);
std::unique_ptr<GameDocument> makeTestGame(TestStyle style, Stores& stores);
// A document of the test game built from `layout` (a test's change of it).
std::unique_ptr<GameDocument> makeTestGame(TestStyle style, GameLayout layout, Stores& stores);
// Slot 1: the instant test game ("testgame1"), slot 2: the faded one ("testgame2").
const std::vector<SlotGame>& testGames();

}  // namespace et
