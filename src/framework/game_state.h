#pragma once
// A game's state: its progress flags, its zoom state and the fields the saved
// record writes, as ordinary members of one object that the game's document
// owns. Each hosted document has its own, so two documents of one game never
// share progress, and nothing of it outlives the document.
#include <vector>

#include "platform/fields.h"

namespace et {

class GameState {
public:
    virtual ~GameState() = default;
    GameState(const GameState&) = delete;
    GameState& operator=(const GameState&) = delete;

    // The name scripts read the fields under ("MyVar3") and the saved-game store's ("part3").
    const char* name() const { return name_; }
    const char* storeName() const { return store_name_; }
    // Every saved field, in record order.
    FieldSet& fields() { return fields_; }
    const FieldSet& fields() const { return fields_; }
    // Every field back to its default, the unsaved flags too; `pause_clicked` is left alone.
    void reset_fun() {
        fields_.resetAll();
        yes_Clicked = no_Clicked = screenDismiss = monopen = monVal = Hint_clicked = false;
    }

    // The fields the framework itself moves.
    virtual int& TopCount() = 0;
    virtual bool& HitClip() = 0;
    virtual int& lastFrame() = 0;
    // The inventory order, in the games whose state keeps it (else the document's `array`).
    virtual std::vector<int>* order() = 0;
    // The panel's open state and frame, in the games that save it.
    virtual bool* DragClip() = 0;
    virtual double* panelFrame() = 0;

    // Kept beside the progress but neither saved nor read.
    bool yes_Clicked = false, no_Clicked = false, screenDismiss = false, monopen = false, monVal = false,
         Hint_clicked = false;
    // Survives a reset: reset_fun leaves it alone.
    bool pause_clicked = false;

protected:
    GameState(const char* name, const char* store_name) : name_(name), store_name_(store_name) {}
    FieldSet fields_;

private:
    const char* name_;
    const char* store_name_;
};

// The framework's fields of a state class S, found by their names in S.
// A state class is `struct S final : StateClass<S>` whose constructor adds its
// list's fields to `fields_`.
template <class S>
class StateClass : public GameState {
public:
    int& TopCount() override { return self().TopCount; }
    bool& HitClip() override { return self().HitClip; }
    int& lastFrame() override { return self().lastFrame; }
    std::vector<int>* order() override {
        if constexpr (requires(S& s) { s.array; }) return &self().array;
        else return nullptr;
    }
    bool* DragClip() override {
        if constexpr (requires(S& s) { s.DragClip; }) return &self().DragClip;
        else return nullptr;
    }
    double* panelFrame() override {
        if constexpr (requires(S& s) { s.panelFrame; }) return &self().panelFrame;
        else return nullptr;
    }

protected:
    StateClass() : GameState(S::kName, S::kStoreName) {}
    // A class whose objects go by more than one name (one per build of a test game).
    StateClass(const char* name, const char* store_name) : GameState(name, store_name) {}

private:
    S& self() { return static_cast<S&>(*this); }
};

// The body of a state class's constructor: its list's fields, in order
// (where platform/field_values.h is included, which registering needs).
#define ET_STATE_FIELDS(FIELDS)   \
    {                             \
        FieldSet& set = fields_;  \
        FIELDS(ET_REGISTER_FIELD) \
    }

}  // namespace et
