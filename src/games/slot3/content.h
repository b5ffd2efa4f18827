#pragma once
// The rows of VORLEN2's content: scenes and their chain, spots, items, the
// bar, the close-up panel and its rule.
#include "framework/game_content.h"

namespace et {

GameContent slot3Content();

}  // namespace et
