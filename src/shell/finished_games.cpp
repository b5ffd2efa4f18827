/*
 * Keeps one JSON entry per slot in the store the caller passes in, and turns an entry into badge
 * text. Recording first reads the old entry through finishedGame, merges the new result into it
 * and writes both values back. Writing and reading share the same limits, so a recorded entry
 * passes the check when read again.
 */
#include "shell/finished_games.h"

#include <algorithm>

#include "framework/game_document.h"
#include "platform/field_values.h"
#include "platform/log.h"
#include "platform/store.h"

namespace et {

namespace {

std::string keyOf(int slot) { return "slot" + std::to_string(slot); }

// Far more hints than a game has steps.
constexpr long long kMostHints = 100000;

// None when the field is absent, not a whole number, negative or above `most`; 0 and `most` itself
// pass.
std::optional<long long> count(const nlohmann::json& entry, const char* name, long long most) {
    auto it = entry.find(name);
    if (it == entry.end()) return std::nullopt;
    const std::optional<long long> v = wholeNumber<long long>(*it);
    if (!v || *v < 0 || *v > most) return std::nullopt;
    return v;
}

// 1234567 as "1,234,567".
std::string grouped(long long n) {
    std::string digits = std::to_string(n), out;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // A comma goes in where a multiple of three digits remains: for 1234567 at i = 1 (6 left)
        // and i = 4 (3 left).
        if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
        out += digits[i];
    }
    return out;
}

}  // namespace

std::optional<FinishedGame> finishedGame(const Store& store, int slot, Log& log) {
    const std::optional<nlohmann::json> entry = store.get(keyOf(slot));
    if (!entry) return std::nullopt;
    const std::optional<long long> score =
        entry->is_object() ? count(*entry, "bestScore", kMaxScore) : std::nullopt;
    const std::optional<long long> hints =
        entry->is_object() ? count(*entry, "fewestHints", kMostHints) : std::nullopt;
    // One bad field discards the whole entry, the good one included.
    if (!score || !hints) {
        log.line(std::string(kFinishedGamesStore) + ": the entry " + keyOf(slot) + " is damaged; the game shows as not finished");
        return std::nullopt;
    }
    return FinishedGame{*score, *hints};
}

void recordFinishedGame(Store& store, int slot, long long score, long long hints, Log& log) {
    FinishedGame best{std::clamp<long long>(score, 0, kMaxScore), std::clamp<long long>(hints, 0, kMostHints)};
    // A damaged entry reads as none, so the new result replaces it. The two bests may come from
    // different runs: 900 points with 3 hints, then 700 with 1, leaves 900 and 1.
    if (const std::optional<FinishedGame> before = finishedGame(store, slot, log)) {
        best.best_score = std::max(best.best_score, before->best_score);
        best.fewest_hints = std::min(best.fewest_hints, before->fewest_hints);
    }
    store.set(keyOf(slot), nlohmann::json{{"bestScore", best.best_score}, {"fewestHints", best.fewest_hints}});
    if (Status s = store.flush(); !s) log.line(std::string(kFinishedGamesStore) + " not saved: " + s.error());
}

std::string bestScoreText(const FinishedGame& game) { return "Best " + grouped(game.best_score); }

std::string fewestHintsText(const FinishedGame& game) {
    return game.fewest_hints == 1 ? "1 hint" : (game.fewest_hints == 0 ? "No hints" : grouped(game.fewest_hints) + " hints");
}

}  // namespace et
