#pragma once
// What a game's clips ask of the game that hosts them: the document, and its
// state's flags. Rows name a flag by a typed reference to the state class's
// member (`Flag{&MyVar3::obj4_taken}`), so a misspelt flag does not compile,
// and a set of flags as an `AllOf` or an `AnyOf`.
#include <concepts>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/game_state.h"

namespace et {

class Clip;
class GameDocument;

// One field of type T of a state class, as a pointer to its member with the
// class erased. It reads in a state of that class only: in another game's
// state it finds nothing.
template <class T>
class StateField {
public:
    StateField() = default;  // no field
    template <class S>
        requires std::derived_from<S, GameState>
    explicit StateField(T S::*member) : ref_(std::make_shared<const Of<S>>(member)) {}

    bool none() const { return !ref_; }
    // The field in `state`, or null when `state` is not of the field's class.
    T* in(GameState& state) const { return ref_ ? ref_->in(state) : nullptr; }
    const T* in(const GameState& state) const { return in(const_cast<GameState&>(state)); }
    // Its record key in `state` ("" when it is not a saved field of it).
    std::string nameIn(const GameState& state) const {
        const FieldSet::Field* f = state.fields().findAt(in(state));
        return f ? f->name : std::string{};
    }
    bool operator==(const StateField& o) const { return ref_ == o.ref_ || (ref_ && o.ref_ && ref_->same(*o.ref_)); }

private:
    struct Ref {
        virtual ~Ref() = default;
        virtual T* in(GameState& state) const = 0;
        virtual bool same(const Ref& other) const = 0;
    };
    template <class S>
    struct Of final : Ref {
        explicit Of(T S::*m) : member(m) {}
        T* in(GameState& state) const override {
            S* s = dynamic_cast<S*>(&state);
            return s ? &(s->*member) : nullptr;
        }
        bool same(const Ref& other) const override {
            const auto* o = dynamic_cast<const Of*>(&other);
            return o && o->member == member;
        }
        T S::*member;
    };
    std::shared_ptr<const Ref> ref_;
};

// A number of the state class that rows compare (`IconCount`, `panelFrame`).
using Count = StateField<double>;

// One flag of the state class, or the taken flag of an item: the first flag
// its `held_items` row gives it (takenFlag below), found in the game that reads it.
class Flag {
public:
    Flag() = default;  // no flag: a row that sets or reads none
    template <class S>
        requires std::derived_from<S, GameState>
    explicit Flag(bool S::*member) : field_(member) {}
    static Flag takenOf(int item) {
        Flag f;
        f.taken_item_ = item;
        return f;
    }
    bool none() const { return field_.none() && taken_item_ == 0; }
    const StateField<bool>& field() const { return field_; }
    int takenItem() const { return taken_item_; }
    bool operator==(const Flag&) const = default;

private:
    StateField<bool> field_;
    int taken_item_ = 0;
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

// The game document a clip belongs to: the nearest document above it, else
// the one the shell hosts; null for a clip off the shell's stage.
GameDocument* hostedGame(const Clip& c);
// The state of the game a clip belongs to, as its class; null off the stage
// or in another game.
template <class S>
S* stateOf(const Clip& c);
// The flag in the document's state; null for no flag. A flag of another
// game's state class is refused (a row of one game read in another).
bool* flagIn(GameDocument& doc, const Flag& flag);
// A flag of the state; false off the stage or for no flag.
bool flagSet(const Clip& c, const Flag& flag);
bool flagSet(const GameDocument& doc, const Flag& flag);
// Sets (or clears) a flag of the state (nothing off the stage or for no flag).
void setFlag(const Clip& c, const Flag& flag, bool on = true);
void setFlag(GameDocument& doc, const Flag& flag, bool on = true);
// Whether the condition holds, by the rule of its type.
bool holds(const Clip& c, const AllOf& all);
bool holds(const Clip& c, const AnyOf& any);
bool holds(const GameDocument& doc, const AllOf& all);
bool holds(const GameDocument& doc, const AnyOf& any);
// The flag a pick-up of item `item` sets once taken: the first flag its
// game's `held_items` row gives it.
inline Flag takenFlag(int item) { return Flag::takenOf(item); }

}  // namespace et
