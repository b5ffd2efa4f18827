#pragma once
// One game's art as its code names it: the folder its pictures lie in and its
// layout table (where its art puts each part, which look each spot shows on
// which frame, and the largest hotspot ring it draws). Each game keeps one of
// these (`gameArt()` in its places.h or pieces.h).
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "framework/art_places.h"
#include "platform/clip.h"

namespace et {

struct GameArt {
    std::string dir;                    // "slot1"
    const ArtLayout* layout = nullptr;  // the game's layout table
    // The garden house draws a pick-up's 80-unit picture at its own size from its box's
    // corner, whatever the box's width; the others scale it to the box.
    bool pick_ups_at_picture_size = false;

    // "<dir>/<name>".
    std::string pic(std::string_view name) const;
    // An item's picture, "<dir>/item_<n>".
    std::string item(int n) const;
    // The box the layout gives `key` (logged and an empty box at the origin when unknown).
    Rect box(std::string_view key) const;
    // Spot `spot`'s look states by frame, from the layout (logged and none when unknown).
    std::map<int, std::string> looks(std::string_view spot) const;
    // The picture of look `state` of spot `spot`, "<dir>/spot_<spot>_<state>".
    std::string lookArt(std::string_view spot, std::string_view state) const;
    // A part placed in the box of `key`, its picture `art_w` wide in the art's units.
    Placement placeAt(std::string name, const std::string& key, std::function<std::unique_ptr<Clip>()> make,
                      int first = 1, int last = 0, double art_w = 80) const;
    // A hotspot ring sized for the box of `key`.
    Placement hotspotAt(std::string name, const std::string& key, int first, int last) const;
};

}  // namespace et
