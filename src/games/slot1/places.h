#pragma once
// The study's art: its folder, its layout table (written by its art script into
// art_places.h: a box per spot, part and pick-up, "f1_m1.close.mc6", and each
// spot's look frames) and its rings.
#include "framework/game_art.h"
#include "games/slot1/art_places.h"

namespace et::slot1 {

// Rings up to 120 across half.
inline const GameArt& gameArt() {
    static const GameArt a{.dir = "slot1", .layout = &slot1_art::kLayout, .largest_ring = 120};
    return a;
}

}  // namespace et::slot1
