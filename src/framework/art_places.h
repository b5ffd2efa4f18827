#pragma once
// A game's layout table, as its art script writes it into the game's folder
// (art_places.h): a box per spot, part, hotspot and pick-up, in stage units,
// and the look art each spot shows on each of its frames. The one reader of
// every game's table. A key the table lacks is logged on stderr and answers an
// empty box at the origin, so a misnamed part shows in the log (and fails the
// content tests, which read it) instead of stopping the game.
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "platform/clip.h"

namespace et {

// What lies at `key`: its top-left and size. A part's picture is scaled to the box's width.
struct ArtBox {
    const char* key;
    double x, y, w, h;
};

// Spot `spot` shows the look "spot_<spot>_<state>" on `frame`.
struct ArtLook {
    const char* spot;
    int frame;
    const char* state;
};

struct ArtLayout {
    const char* game = "";  // "slot1": how the log names it
    std::span<const ArtBox> boxes;
    std::span<const ArtLook> looks;
    int largest_ring = 0;  // radius of the largest hotspot ring the art draws ("hot_<r>"); 0: none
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

// The box named `key`; an unknown key is logged as "<game>: no layout box named <key>"
// and answers an empty box at the origin.
Rect layoutBox(const ArtLayout& layout, std::string_view key);

// Spot `spot`'s look states by frame; a spot the table has no looks for is logged as
// "<game>: no looks named <spot>" and answers none.
std::map<int, std::string> layoutLooks(const ArtLayout& layout, std::string_view spot);

// A part placed at `box`, its picture `art_w` wide in the art's units: scaled to the box's
// width (at its own size in a box without one, such as an unknown key's).
Placement placementIn(const Rect& box, std::string name, std::function<std::unique_ptr<Clip>()> make, int first = 1,
                      int last = 0, double art_w = 80);

}  // namespace et
