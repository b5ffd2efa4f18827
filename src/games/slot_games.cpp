#include "games/slot_games.h"

#include "games/slot1/myvar3.h"
#include "games/slot1/vorlen3.h"
#include "games/slot2/myvar1.h"
#include "games/slot2/vorlen1.h"
#include "games/slot3/myvar2.h"
#include "games/slot3/vorlen2.h"

namespace et {

const std::vector<SlotGame>& slotGames() {
    static const std::vector<SlotGame> games = {
        SlotGame{},
        SlotGame{"MyVar3", &MyVar3::fields, &MyVar3::reset_fun, &MyVar3::so, MyVar3::kStoreName,
                 [] { return std::make_unique<VORLEN3>(); }},
        SlotGame{"MyVar1", &MyVar1::fields, &MyVar1::reset_fun, &MyVar1::so, MyVar1::kStoreName,
                 [] { return std::make_unique<VORLEN1>(); }},
        SlotGame{"MyVar2", &MyVar2::fields, &MyVar2::reset_fun, &MyVar2::so, MyVar2::kStoreName,
                 [] { return std::make_unique<VORLEN2>(); }},
    };
    return games;
}

std::vector<std::function<std::unique_ptr<GameDocument>()>> gameFactories(const std::vector<SlotGame>& games) {
    std::vector<std::function<std::unique_ptr<GameDocument>()>> out;
    for (const SlotGame& g : games) out.push_back(g.make);
    return out;
}

void resetStateClasses(const std::vector<SlotGame>& games) {
    for (const SlotGame& g : games) {
        if (!g) continue;
        g.reset_fun();
        *g.so = nullptr;
    }
}

}  // namespace et
