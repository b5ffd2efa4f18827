#pragma once
// One game's art as its code names it: the folder its pictures lie in, the
// table that says where its art puts each part, and the largest hotspot ring
// it draws. Each game keeps one of these (`art()` in its places.h).
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "framework/art_places.h"
#include "platform/clip.h"

namespace et {

struct GameArt {
    std::string dir;                                    // "slot1"
    ArtPlace (*place)(std::string_view key) = nullptr;  // the game's art-place table
    int largest_ring = 0;                               // radius of its largest hotspot ring; 0: none
    // A game whose art lays its parts out in boxes (the garden house): the box of a key, where
    // its pick-ups are drawn to fill.
    Rect (*box)(const std::string& key) = nullptr;

    // "<dir>/<name>".
    std::string pic(std::string_view name) const;
    // An item's picture, "<dir>/item_<n>".
    std::string item(int n) const;
    // Where the art puts `key` (logged and the origin when unknown).
    ArtPlace at(std::string_view key) const;
    // A part placed where the art puts `key`, its picture `art_w` wide in the art's units.
    Placement placeAt(std::string name, const std::string& key, std::function<std::unique_ptr<Clip>()> make,
                      int first = 1, int last = 0, double art_w = 80) const;
    // A hotspot ring sized for the place `key`.
    Placement hotspotAt(std::string name, const std::string& key, int first, int last) const;
};

}  // namespace et
