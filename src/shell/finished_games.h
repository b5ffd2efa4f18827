#pragma once
// How well each game was finished, for the level menu's badges: the best
// score and the fewest hints taken, per slot, in a store of its own (never in
// the games' records, which a new game and the end of a game clear).
#include <optional>
#include <string>

namespace et {

class Log;
class Store;

inline constexpr const char* kFinishedGamesStore = "progress";

struct FinishedGame {
    long long best_score = 0;
    long long fewest_hints = 0;
};

// Slot `slot`'s entry ("slot1": {"bestScore": N, "fewestHints": M}); none when
// the game was never finished. A damaged entry is logged and reads as none.
std::optional<FinishedGame> finishedGame(const Store& store, int slot, Log& log);

// A game of slot `slot` finished with `score` points and `hints` hints taken:
// keeps the best of each, and flushes.
void recordFinishedGame(Store& store, int slot, long long score, long long hints, Log& log);

// The badge's words: "Best 1,234" and "No hints" ("1 hint", "3 hints").
std::string bestScoreText(const FinishedGame& game);
std::string fewestHintsText(const FinishedGame& game);

}  // namespace et
