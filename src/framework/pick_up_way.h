#pragma once
// How one game's pick-ups are taken, chosen once in its layout.
#include <functional>

#include "framework/game_flags.h"
#include "platform/clip.h"

namespace et {

class GameDocument;

struct PickUpWay {
    EventType plain = EventType::Tap;      // the event that takes a plain pick-up
    EventType counted = EventType::Press;  // the event that takes a counting one
    bool shrinks = true;                   // the picture shrinks away (`eff`) as it is taken
    bool leaves_zoom = false;              // taking one sets TopCount 0 (unless its row keeps the zoom)
    // Counting pick-ups (several of one item, held as a count): the count,
    // what shows it, and whether a later one flies to the bar as the first does.
    Count count;
    std::function<void(GameDocument&)> show_count;
    bool later_counted_fly = false;
};

}  // namespace et
