/*
 * Builds the table of slot games once, on first use, and draws the plain list of document makers
 * from it.
 */
#include "games/slot_games.h"

#include "games/slot1/vorlen3.h"
#include "games/slot2/vorlen1.h"
#include "games/slot3/vorlen2.h"

namespace et {

const std::vector<SlotGame>& slotGames() {
    static const std::vector<SlotGame> games = {
        SlotGame{},
        slotGame<VORLEN3, MyVar3>(),
        slotGame<VORLEN1, MyVar1>(),
        slotGame<VORLEN2, MyVar2>(),
    };
    return games;
}

std::vector<GameFactory> gameFactories(const std::vector<SlotGame>& games) {
    std::vector<GameFactory> out;
    // The empty slot 0 is copied too, keeping indexes equal.
    for (const SlotGame& g : games) out.push_back(g.make);
    return out;
}

}  // namespace et
