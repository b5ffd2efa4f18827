#pragma once
// A game's solve order: its steps in the order the walkthrough takes them,
// each with the conditions that say it is done and the three hint texts a
// stuck player is offered for it. Written by hand in a data file per game
// (assets/slotN/solve_order.json), so a writer can change the words without
// touching code; the file is hostile input like any other.
#include <array>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/result.h"

namespace et {

// Far above any table a writer keeps (a few kilobytes); a larger file is not ours.
inline constexpr std::size_t kMaxSolveOrderBytes = 256 * 1024;
// Far above any game's steps; a table this long is damage.
inline constexpr std::size_t kMaxSolveSteps = 200;

// The hint levels, in the order a step offers them.
enum class HintLevel { Where = 1, What = 2, Answer = 3 };
inline constexpr int kHintLevels = 3;

struct SolveStep {
    std::string id;
    // All hold once the step is done: flags by their field names, or counts ("WhiteCount>=2").
    std::vector<std::string> done_when;
    // Where to look, what to do, the answer.
    std::array<std::string, kHintLevels> texts;
    // The clues this step puts on the player's screen (a clue flag's name where
    // the game has one), and the clues its lock needs seen first.
    std::vector<std::string> shows;
    std::vector<std::string> needs;
};

struct SolveOrder {
    std::vector<SolveStep> steps;
    const SolveStep* step(std::string_view id) const;
};

// The table in a file's bytes, or why not (not JSON, a step without its id,
// conditions or three texts, an id twice, too many steps).
Result<SolveOrder> parseSolveOrder(std::string_view bytes);

class FileSystem;
class Log;

// The table in `file`; none when it is missing, not a plain file, too large
// or damaged, each logged with `what` ("slot 2") so the game goes on without tips.
std::shared_ptr<const SolveOrder> loadSolveOrder(FileSystem& fs, const std::filesystem::path& file, Log& log,
                                                 const std::string& what);

using FieldLookup = std::function<std::optional<nlohmann::json>(const std::string&)>;

// "NAME" holds when the flag is true; "NAME<=N" and "NAME>=N" compare a count.
// A value of the wrong type, or a condition that does not parse, does not hold.
bool conditionHolds(const std::string& condition, const FieldLookup& field);
bool stepDone(const SolveStep& step, const FieldLookup& field);
// The first step not yet done, if any.
const SolveStep* firstOpenStep(const SolveOrder& order, const FieldLookup& field);

}  // namespace et
