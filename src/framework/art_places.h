#pragma once
// Where a game's art puts each part, looked up by key in the table the game's
// art script generates (rows of {key, numbers…}, kept in the game's folder as
// art_places.h). A key the table lacks is logged on stderr and answers the
// caller's fallback, so a misnamed part shows in the log (and fails the content
// tests, which read it) instead of stopping the game.
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/clip.h"

namespace et {

// A part's top-left and the scale of its picture.
struct ArtPlace {
    double x = 0, y = 0, scale = 1;
};

// Logs "<game>: no <kind> named <key>".
void logUnknownArtKey(std::string_view game, std::string_view kind, std::string_view key);

// The first row whose key is `key`, or null.
template <class Row>
const Row* findArtRow(std::span<const Row> rows, std::string_view key) {
    for (const Row& r : rows)
        if (r.key && key == r.key) return &r;
    return nullptr;
}

// The place named `key` in a table of {key, x, y, scale} rows; an unknown key
// is logged as "<game>: no art place named <key>" and answers the origin at scale 1.
template <class Row>
ArtPlace artPlaceIn(std::span<const Row> rows, std::string_view key, std::string_view game) {
    if (const Row* r = findArtRow(rows, key)) return ArtPlace{r->x, r->y, r->scale};
    logUnknownArtKey(game, "art place", key);
    return ArtPlace{};
}

// A part placed at `at`, its picture `art_w` wide in the art's units: the tables give
// the scale of an 80-wide picture, so a part of another width keeps the place's box.
Placement placementAt(const ArtPlace& at, std::string name, std::function<std::unique_ptr<Clip>()> make,
                      int first = 1, int last = 0, double art_w = 80);

}  // namespace et
