#pragma once
// `restart_ask`: the play screen's question before a new game replaces a
// saved one ("Start again? Your saved game will be lost"), with the buttons
// `restart_yes` and `restart_no`. Hidden until `play_btn` is pressed over a
// saved game, so that one mis-tap cannot lose it.
#include "platform/clip.h"

namespace et {

Placement newGameAskPlacement(int frame);

}  // namespace et
