#pragma once
// What a game's clips ask of the game that hosts them: the document, and its
// state class's flags. Rows name a flag through `Flag` and a set of flags
// through `AllOf` or `AnyOf`, never as a bare string, so that every place a
// flag is named is visible and a flag can later become a typed reference.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace et {

class Clip;
class GameDocument;

// One flag of the state class. For now it holds the field's name and is read
// through the state's field list; the one constructor below is where a typed
// reference would come in.
class Flag {
public:
    Flag() = default;  // no flag: a row that sets or reads none
    explicit Flag(std::string name) : name_(std::move(name)) {}
    const std::string& name() const { return name_; }
    bool none() const { return name_.empty(); }
    bool operator==(const Flag&) const = default;

private:
    std::string name_;
};

// Holds when every one of its flags is set. An empty AllOf always holds.
struct AllOf {
    std::vector<Flag> flags;
    AllOf() = default;
    AllOf(std::initializer_list<Flag> f) : flags(f) {}
    explicit AllOf(std::vector<Flag> f) : flags(std::move(f)) {}
    bool empty() const { return flags.empty(); }
};

// Holds when at least one of its flags is set. An empty AnyOf never holds.
struct AnyOf {
    std::vector<Flag> flags;
    AnyOf() = default;
    AnyOf(std::initializer_list<Flag> f) : flags(f) {}
    explicit AnyOf(std::vector<Flag> f) : flags(std::move(f)) {}
    bool empty() const { return flags.empty(); }
};

// The hosted game document, from any clip on the shell's stage; null off it.
GameDocument* hostedGame(const Clip& c);
// A flag of the state class; false off the stage, for no flag, or for a name the class lacks.
bool flagSet(const Clip& c, const Flag& flag);
bool flagSet(const GameDocument& doc, const Flag& flag);
// Sets a flag of the state class (nothing off the stage or for no flag).
void setFlag(const Clip& c, const Flag& flag);
// Whether the condition holds, by the rule of its type.
bool holds(const Clip& c, const AllOf& all);
bool holds(const Clip& c, const AnyOf& any);
bool holds(const GameDocument& doc, const AllOf& all);
bool holds(const GameDocument& doc, const AnyOf& any);
// The flag a pick-up of item `item` sets once taken: "obj<item>_taken".
Flag takenFlag(int item);

}  // namespace et
