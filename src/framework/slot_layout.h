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
    // The instant games keep the inventory order in the state class; the faded ones save
    // the panel's open state instead.
    if (layout.style == Style::Instant) {
        if constexpr (requires { State::array; }) layout.state.array = &State::array;
    } else {
        layout.state.DragClip = &State::DragClip;
        layout.state.panelFrame = &State::panelFrame;
    }
    return layout;
}

}  // namespace et
