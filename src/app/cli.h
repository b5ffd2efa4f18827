#pragma once
// The app's command line (docs/scripts.md): a window, or a headless run
// under a script. Returns the process's exit status.
#include <vector>

namespace et {

struct SlotGame;

// `games`: the slots' games; null for the level menu's own three.
int runApp(int argc, char** argv, const std::vector<SlotGame>* games);

}  // namespace et
