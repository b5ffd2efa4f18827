#pragma once
// The garden house's one-of-a-kind parts: its locks, the icon slots, the
// numeral sockets, the egg holder, the stick and paper close-ups, the fish,
// the mushroom, the ladder, the exit door and the ring puzzle.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/code_lock.h"
#include "framework/scene_view.h"
#include "games/slot3/pieces.h"

namespace et::slot3 {

// The lock close-ups' codes (framework/code_lock.h): keys `m1` … `m4` tapped in that order, or
// wheels `d1` … set to the row's targets; each opens only once `ready` holds. Every tap
// sounds, and a wheel lock's solution also clears the top counter.
CodeLock keyLock(AllOf ready, Flag done);
CodeLock wheelLock(CodeLock row);
// The waiting step of a lock close-up: its code, opening 200 ms after the solution.
std::function<void(Clip&)> waitForCode(CodeLock lock);
// The parts of a lock: key pictures or wheels at their boxes, on the close-up frames.
std::vector<Placement> keysOf(const std::string& key, const std::vector<std::string>& key_art, int last);
std::vector<Placement> wheelsOf(const std::string& key, const std::vector<std::string>& face_art, int count, int last);

// "f2" m1: three icons into three hollows, the last frees the final key.
std::function<void(Clip&)> iconSlots();
void showIconMarks(Clip& spot);
// "f1" m4's five sockets, numeral k into socket k.
std::vector<Placement> romanSockets();
// Socket k filled, k = 1 to 5 (flags[k - 1]): all of them show the footprint clue.
const AllOf& numeralsPlaced();
// The panel's frames 2 (the stick), 3 (the paper) and 4 (the egg holder).
std::unique_ptr<Clip> stickPanel();
std::unique_ptr<Clip> paperPanel();
std::unique_ptr<Clip> eggHolderPanel();

// Scene parts.
std::unique_ptr<Clip> fishSpot();
std::unique_ptr<Clip> mushroomSpot();
std::unique_ptr<Clip> ladder();
std::unique_ptr<SpotClip> exitDoor();
std::unique_ptr<SpotClip> ringPuzzle();

}  // namespace et::slot3
