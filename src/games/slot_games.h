#pragma once
// The games of the level menu's slots, listed once: index i is slot i (index
// 0 and the unfinished slots have none). The app, the shell and the tests
// take the games, their state classes and their stores from here.
#include <functional>
#include <memory>
#include <vector>

#include "framework/game_document.h"

namespace et {

struct SlotGame {
    const char* state_name = nullptr;  // "MyVar3"
    const char* store_name = nullptr;  // "part3"
    // A state at its defaults: what scripts read under `state_name` while the game is not hosted.
    std::function<std::unique_ptr<GameState>()> make_state;
    GameFactory make;

    explicit operator bool() const { return static_cast<bool>(make); }
};

// The slot entry of document class Doc with state class State.
template <class Doc, class State>
SlotGame slotGame() {
    return SlotGame{State::kName, State::kStoreName, [] { return std::make_unique<State>(); },
                    [](Stores& stores) { return std::make_unique<Doc>(stores); }};
}

const std::vector<SlotGame>& slotGames();
// The document makers alone, as the shell keeps them.
std::vector<GameFactory> gameFactories(const std::vector<SlotGame>& games);

}  // namespace et
