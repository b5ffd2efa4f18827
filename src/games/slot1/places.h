#pragma once
// The study's art: its folder and its layout table (written by its art script
// into art_places.h: a box per spot, part and pick-up, "f1_m1.close.mc6", each
// spot's look frames and its largest hotspot ring).
#include "framework/game_art.h"
#include "games/slot1/art_places.h"

namespace et::slot1 {

inline const GameArt& gameArt() {
    static const GameArt a{.dir = "slot1", .layout = &slot1_art::kLayout};
    return a;
}

}  // namespace et::slot1
