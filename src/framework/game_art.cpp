#include "framework/game_art.h"

#include "framework/hotspot.h"

namespace et {

std::string GameArt::pic(std::string_view name) const { return dir + "/" + std::string(name); }

std::string GameArt::item(int n) const { return pic("item_" + std::to_string(n)); }

ArtPlace GameArt::at(std::string_view key) const {
    if (place) return place(key);
    logUnknownArtKey(dir, "art place", key);
    return ArtPlace{};
}

Placement GameArt::placeAt(std::string name, const std::string& key, std::function<std::unique_ptr<Clip>()> make,
                           int first, int last, double art_w) const {
    return placementAt(at(key), std::move(name), std::move(make), first, last, art_w);
}

Placement GameArt::hotspotAt(std::string name, const std::string& key, int first, int last) const {
    return hotspotPlacement(at(key), std::move(name), pic("hot_"), largest_ring, first, last);
}

}  // namespace et
