#pragma once
// The workshop's art: its folder and its layout table (written by its art script
// into art_places.h: a box per spot, part, hotspot and pick-up, "f1_m2.close.mc1",
// each spot's look frames and its largest hotspot ring).
#include "framework/game_art.h"
#include "games/slot2/art_places.h"

namespace et::slot2 {

inline const GameArt& gameArt() {
    static const GameArt a{.dir = "slot2", .layout = &slot2_art::kLayout};
    return a;
}

}  // namespace et::slot2
