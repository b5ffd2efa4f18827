#pragma once
// A hotspot: a ring that shows where to tap. It answers a tap anywhere on the
// disc inside it, not only on the ring's painted strokes, in every game.
#include <memory>
#include <span>
#include <string>

#include "framework/art_places.h"
#include "platform/clip.h"

namespace et {

// The ring sizes (radii) a game's art may draw, "<dir>/hot_<radius>"; a game
// draws them up to its own largest.
inline constexpr int kRingRadii[] = {30, 45, 60, 80, 100, 120};

// A clip showing the ring `art_id`, whose picture is `diameter` across, that
// takes taps on its whole disc.
std::unique_ptr<Clip> hotspotClip(const std::string& art_id, double diameter);

// The ring radius of the table, up to `largest`, whose diameter is nearest `box`
// (0 when the game draws none).
int ringRadiusFor(double box, int largest);

// A hotspot placed in `box`: the ring "<art_prefix><radius>" nearest the box's width,
// scaled to fill it.
Placement hotspotPlacement(const Rect& box, std::string name, const std::string& art_prefix, int largest, int first,
                           int last);

}  // namespace et
