#pragma once
// A game for the framework's benchmarks, built from the framework's rows on
// slot 1's real art (its rooms, spots, close-ups, items and panel frames):
// every spot of the four rooms zooms, a bell in the first room hands out the
// next item on each tap (to fill the bar), and item 1 opens a close-up.
// Slot 1 hosts it in the instant style, slot 2 in the faded style.
#include <memory>
#include <vector>

#include "framework/game_document.h"
#include "games/slot_games.h"

namespace et::bench {

// The two builds: the instant one moves as slots 1 and 2 do, the faded one as slot 3 does.
enum class Style { Instant, Faded };

std::unique_ptr<GameDocument> makeBenchGame(Style style, Stores& stores);
const std::vector<SlotGame>& benchGames();

}  // namespace et::bench
