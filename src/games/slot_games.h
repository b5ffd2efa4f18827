#pragma once
// The game documents of the level menu's slots: index i makes slot i's game
// (index 0 and the unfinished slots have none).
#include <functional>
#include <memory>
#include <vector>

#include "framework/game_document.h"

namespace et {

std::vector<std::function<std::unique_ptr<GameDocument>()>> slotGames();

}  // namespace et
