#pragma once
// A hosted game's layout bound to its state class: the store it saves in and
// the state fields the framework moves, the same for every game.
#include "framework/game_document.h"

namespace et {

template <class State>
GameLayout slotLayout(GameLayout layout) {
    layout.store_name = State::kStoreName;
    layout.state = StateBinding{.fields = &State::fields(),
                                .so = &State::so,
                                .TopCount = &State::TopCount,
                                .HitClip = &State::HitClip,
                                .lastFrame = &State::lastFrame,
                                .reset_fun = &State::reset_fun};
    // A state class with an `array` keeps the inventory order itself; a game that saves the
    // panel's open state keeps it in the state class.
    if constexpr (requires { State::array; }) layout.state.array = &State::array;
    if (layout.panel_persistence == PanelPersistence::Saved) {
        layout.state.DragClip = &State::DragClip;
        layout.state.panelFrame = &State::panelFrame;
    }
    return layout;
}

}  // namespace et
