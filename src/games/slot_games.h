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
    FieldSet& (*fields)() = nullptr;   // the state class's saved fields
    void (*reset_fun)() = nullptr;     // the state class's reset to defaults
    Store** so = nullptr;              // the state class's store handle
    const char* store_name = nullptr;  // "part3"
    std::function<std::unique_ptr<GameDocument>()> make;

    explicit operator bool() const { return static_cast<bool>(make); }
};

const std::vector<SlotGame>& slotGames();
// The document makers alone, as the shell keeps them.
std::vector<std::function<std::unique_ptr<GameDocument>()>> gameFactories(const std::vector<SlotGame>& games);
// Every state class back to its defaults and its store handle let go, as at start-up.
void resetStateClasses(const std::vector<SlotGame>& games);

}  // namespace et
