#pragma once
// Where the study's art puts each part of a close-up or look, by the key the
// art script gives it ("f1_m1.close.mc6"): the part's top-left and the scale of an 80-unit picture there.
#include <string_view>

#include "framework/art_places.h"
#include "framework/game_art.h"
#include "games/slot1/art_places.h"

namespace et::slot1 {

// A key the art does not know is logged and answers the origin at scale 1.
inline ArtPlace artPlace(std::string_view key) {
    return artPlaceIn(std::span<const slot1_art::Place>(slot1_art::kPlaces), key, "slot1");
}

// The study's art: its folder, its places and its rings (up to 120 across half).
inline const GameArt& gameArt() {
    static const GameArt a{.dir = "slot1", .place = artPlace, .largest_ring = 120};
    return a;
}

}  // namespace et::slot1
