#pragma once
// What a resumed game must give back, read through the generic APIs only (the
// state class's fields by name, the document's saved fields, the clip tree):
// the scene, the zoom, the bar's order and page, every saved field, and the
// frame and visibility of each clip of the game.
#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace et {

class GameDocument;
class Runtime;

// Each aspect by a readable name ("scene", "MyVar3.solve1", "clip view/dor/m1 frame").
using GameSnapshot = std::map<std::string, nlohmann::json>;

// The hosted game as a snapshot.
GameSnapshot snapshotGame(const GameDocument& doc);

// Why the game cannot be resumed as it stands now ("" when it can): only a
// game resting on a scene is what its record holds. The rules are listed in
// docs/scripts.md ("Resume at every step").
std::string whyNotResumable(const Runtime& rt, const GameDocument& doc);

// The aspects that differ, "name: before -> after", at most `most` of them
// and a count of the rest; "" when none do.
std::string snapshotDifferences(const GameSnapshot& before, const GameSnapshot& after, std::size_t most = 8);

}  // namespace et
