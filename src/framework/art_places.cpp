#include "framework/art_places.h"

#include <cstdio>
#include <string>

namespace et {

void logUnknownArtKey(std::string_view game, std::string_view kind, std::string_view key) {
    // Written whole, so a key with a NUL in it is not cut short in the log.
    std::string line;
    line.append(game).append(": no ").append(kind).append(" named ").append(key).push_back('\n');
    std::fwrite(line.data(), 1, line.size(), stderr);
}

Placement placementAt(const ArtPlace& at, std::string name, std::function<std::unique_ptr<Clip>()> make,
                      int first, int last, double art_w) {
    return Placement{.name = std::move(name), .make = std::move(make), .first = first, .last = last, .x = at.x,
                     .y = at.y, .scale = at.scale * 80.0 / art_w};
}

}  // namespace et
