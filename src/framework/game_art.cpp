/*
 * Turns the short names used by a game's code into picture paths under `dir` and into placements
 * in the boxes of its layout table. With no table set, a lookup logs the key and returns an empty
 * value.
 */
#include "framework/game_art.h"

#include "framework/hotspot.h"

namespace et {

std::string GameArt::pic(std::string_view name) const { return dir + "/" + std::string(name); }

std::string GameArt::item(int n) const { return pic("item_" + std::to_string(n)); }

Rect GameArt::box(std::string_view key) const {
    if (layout) return layoutBox(*layout, key);
    logUnknownArtKey(dir, "layout box", key);
    return Rect{};
}

std::map<int, std::string> GameArt::looks(std::string_view spot) const {
    if (layout) return layoutLooks(*layout, spot);
    logUnknownArtKey(dir, "looks", spot);
    return {};
}

// With dir "slot1", spot "3" and state "open" give "slot1/spot_3_open".
std::string GameArt::lookArt(std::string_view spot, std::string_view state) const {
    return pic("spot_" + std::string(spot) + "_" + std::string(state));
}

Placement GameArt::placeAt(std::string name, const std::string& key, std::function<std::unique_ptr<Clip>()> make,
                           int first, int last, double art_w) const {
    return placementIn(box(key), std::move(name), std::move(make), first, last, art_w);
}

Placement GameArt::hotspotAt(std::string name, const std::string& key, int first, int last) const {
    // Without a layout the box is empty and the largest ring is passed as 0.
    return hotspotPlacement(box(key), std::move(name), pic("hot_"), layout ? layout->largest_ring : 0, first, last);
}

}  // namespace et
