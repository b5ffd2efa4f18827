/*
 * Finds a part's place by its art key with a linear search in which the first match wins.
 */
#include "games/slot2/places.h"

#include <cstdio>

#include "games/slot2/art_places.h"

namespace et::slot2 {

namespace {
int unknown_places = 0;
}

int unknownArtPlaces() { return unknown_places; }

ArtPlace artPlace(std::string_view key) {
    for (const slot2_art::Place& p : slot2_art::kPlaces)
        if (key == p.key) return ArtPlace{p.x, p.y, p.scale};
    ++unknown_places;
    // The explicit length is needed because a string_view need not end in a null character.
    std::fprintf(stderr, "slot2: no art place named %.*s\n", static_cast<int>(key.size()), key.data());
    return ArtPlace{};
}

}  // namespace et::slot2
