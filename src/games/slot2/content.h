#pragma once
// The rows of VORLEN1's content: scenes and their chain, spots, items, the
// bar, the close-up panel and its rule.
#include <vector>

#include "framework/game_content.h"
#include "games/slot2/puzzles.h"

namespace et {

GameContent slot2Content();
// The four code close-ups: the bench safe, the tiles, the plates wall's and the loft's drums.
std::vector<CodeCloseUpRow> slot2Codes();

}  // namespace et
