/*
 * Picks the screen sharing the most area with the remembered window, cuts the size to it, and only
 * then judges and moves the place, so both use the cut size.
 */
#include "render/window_fit.h"

#include <algorithm>
#include <cstdint>

namespace et {

namespace {

// Zero when the two only touch or lie apart; the 64-bit sums keep a far-off corner from
// overflowing.
std::int64_t overlap(int x, int y, int w, int h, const ScreenRect& s) {
    const std::int64_t ow = std::min<std::int64_t>(std::int64_t(x) + w, std::int64_t(s.x) + s.w) - std::max(x, s.x);
    const std::int64_t oh = std::min<std::int64_t>(std::int64_t(y) + h, std::int64_t(s.y) + s.h) - std::max(y, s.y);
    return ow > 0 && oh > 0 ? ow * oh : 0;
}

}  // namespace

WindowFit fitOnScreens(int width, int height, std::optional<int> x, std::optional<int> y,
                       const std::vector<ScreenRect>& screens) {
    std::vector<ScreenRect> usable;
    for (const ScreenRect& s : screens)
        if (s.w > 0 && s.h > 0) usable.push_back(s);
    if (usable.empty()) return {.width = width, .height = height, .x = x, .y = y};

    const ScreenRect* room = &usable.front();
    if (x && y) {
        std::int64_t best = 0;
        for (const ScreenRect& s : usable)
            if (const std::int64_t o = overlap(*x, *y, width, height, s); o > best) best = o, room = &s;
    }
    WindowFit fit{.width = std::min(width, room->w), .height = std::min(height, room->h)};
    if (!x || !y) return fit;
    const std::int64_t seen = overlap(*x, *y, fit.width, fit.height, *room);
    // Exactly half is enough: 960 x 640 at (-480, 0) on a 1920 x 1080 screen at (0, 0) moves to x
    // = 0.
    if (seen * 2 < std::int64_t(fit.width) * fit.height) return fit;
    // The cut size keeps each upper bound from falling below its lower one, as std::clamp
    // requires.
    fit.x = std::clamp(*x, room->x, room->x + room->w - fit.width);
    fit.y = std::clamp(*y, room->y, room->y + room->h - fit.height);
    return fit;
}

}  // namespace et
