#pragma once
// Where the workshop's art puts each part of a close-up, look or hotspot, by
// the key the art script gives it ("f1_m2.close.mc1"): the part's top-left and the scale of an 80-unit picture there.
#include <string_view>

#include "framework/art_places.h"
#include "framework/game_art.h"
#include "games/slot2/art_places.h"

namespace et::slot2 {

// A key the art does not know is logged and answers the origin at scale 1.
inline ArtPlace artPlace(std::string_view key) {
    return artPlaceIn(std::span<const slot2_art::Place>(slot2_art::kPlaces), key, "slot2");
}

// The workshop's art: its folder, its places and its rings (up to 80 across half).
inline const GameArt& gameArt() {
    static const GameArt a{.dir = "slot2", .place = artPlace, .largest_ring = 80};
    return a;
}

}  // namespace et::slot2
