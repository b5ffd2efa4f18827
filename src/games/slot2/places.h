#pragma once
// Where the workshop's art puts each part of a close-up, look or hotspot, by
// the key the art script gives it ("f1_m2.close.mc1"): the part's top-left
// and the scale of an 80-unit picture there.
#include <string_view>

namespace et::slot2 {

struct ArtPlace {
    double x = 0, y = 0, scale = 1;
};
// A key the art does not know is logged and answers the origin at scale 1.
ArtPlace artPlace(std::string_view key);
// How many look-ups named a key the art does not know, since the program started.
int unknownArtPlaces();

}  // namespace et::slot2
