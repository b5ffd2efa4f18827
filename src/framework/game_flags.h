#pragma once
// What a game's clips ask of the game that hosts them: the document, and its
// state class's flags by name (the names the rows use, "obj6_taken").
#include <string>
#include <vector>

namespace et {

class Clip;
class GameDocument;

// The hosted game document, from any clip on the shell's stage; null off it.
GameDocument* hostedGame(const Clip& c);
// A flag of the state class; false off the stage or for a name the class lacks.
bool flagSet(const Clip& c, const std::string& name);
// Sets a flag of the state class (nothing off the stage).
void setFlag(const Clip& c, const std::string& name);
// Every one of `names` is set (true for none).
bool allSet(const Clip& c, const std::vector<std::string>& names);
// The flag a pick-up of item `item` sets once taken: "obj<item>_taken".
std::string takenFlag(int item);

}  // namespace et
