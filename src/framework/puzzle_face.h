#pragma once
// A puzzle close-up's face, the same in every game: its own way back drawn
// over it, the scene view's way back locked while the face shows, and the wait
// before a solved lock opens.
#include "platform/clip.h"

namespace et {

constexpr TimeMs kSolvedWaitMs = 300;  // a solved lock waits this long before it opens

// The face's own zoom-out button `Down_btn` on frames `first` to `last`.
Placement faceDownButton(int first, int last);
// The scene view's zoom-out button, reached through close-up, spot, spot group and view,
// taking taps again (`on`) or not.
void setViewDownInput(const Clip& closeup, bool on);

}  // namespace et
