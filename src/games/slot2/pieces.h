#pragma once
// The workshop's own small pieces: the puzzle faces' way back and the wait
// before a solved lock opens.
#include "platform/clip.h"

namespace et::slot2 {

constexpr TimeMs kSolvedWaitMs = 300;  // a solved lock waits this long before it opens

// The close-up's own zoom-out button (puzzle faces).
Placement faceDownButton(int first, int last);
// The scene view's zoom-out button, reached through close-up, spot, spot group and view.
void setViewDownInput(const Clip& closeup, bool on);

}  // namespace et::slot2
