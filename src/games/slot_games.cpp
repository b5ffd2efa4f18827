#include "games/slot_games.h"

#include "games/slot1/vorlen3.h"
#include "games/slot2/vorlen1.h"
#include "games/slot3/vorlen2.h"

namespace et {

std::vector<std::function<std::unique_ptr<GameDocument>()>> slotGames() {
    return {
        nullptr,
        [] { return std::make_unique<VORLEN3>(); },
        [] { return std::make_unique<VORLEN1>(); },
        [] { return std::make_unique<VORLEN2>(); },
    };
}

}  // namespace et
