#pragma once
// The study's own small pieces: an item used up at a place, a part that plays
// in on its own, and its pick-ups' naming.
#include <functional>
#include <memory>
#include <string>

#include "framework/game_flags.h"
#include "framework/pick_up.h"
#include "platform/clip.h"

namespace et::slot1 {

// An item used up at a place: its flag set, its clip made transparent, out of the bar.
void useUp(const Clip& place, int item, const Flag& flag);

// A part that plays in on its own (a mark, a piece put in place): frame 1 still and
// empty, input off from frame 2, on again at `input_on`, resting (stopped) on the last frame.
std::unique_ptr<Clip> partAnimation(Timeline tl, int input_on);

// A pick-up of item `item` on a close-up frame (or a loose item), named `obj` N `_0`
// and placed where the art puts `<place_prefix>.objN_0`. `then` runs after it is taken.
Placement pickUp(int item, const std::string& place_prefix, int frame = 1,
                 std::function<void(PickUp&)> then = {});

}  // namespace et::slot1
