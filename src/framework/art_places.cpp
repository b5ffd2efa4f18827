/*
 * Turns rows of a game's layout table into boxes, frame-to-look maps and scaled placements. A
 * failed lookup is logged and answers an empty value, so callers get no error to check.
 */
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

Rect layoutBox(const ArtLayout& layout, std::string_view key) {
    if (const ArtBox* b = findArtRow(layout.boxes, key)) return Rect{b->x, b->y, b->w, b->h};
    logUnknownArtKey(layout.game, "layout box", key);
    return Rect{};
}

std::map<int, std::string> layoutLooks(const ArtLayout& layout, std::string_view spot) {
    std::map<int, std::string> looks;
    // Rows without a spot or state are skipped, and emplace keeps the first row when two share a
    // frame.
    for (const ArtLook& l : layout.looks)
        if (l.spot && l.state && spot == l.spot) looks.emplace(l.frame, l.state);
    if (looks.empty()) logUnknownArtKey(layout.game, "looks", spot);
    return looks;
}

Placement placementIn(const Rect& box, std::string name, std::function<std::unique_ptr<Clip>()> make, int first,
                      int last, double art_w) {
    // Width alone sets the scale: a box 40 wide with art_w 80 gives 0.5. A zero width on either
    // side gives 1, which also avoids dividing by zero.
    return Placement{.name = std::move(name), .make = std::move(make), .first = first, .last = last, .x = box.x,
                     .y = box.y, .scale = box.w > 0 && art_w > 0 ? box.w / art_w : 1};
}

}  // namespace et
