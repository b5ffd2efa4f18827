#pragma once
// A spot's look frames following the flags: on frame `from`, once `flags`
// holds, the spot shows `to`.
#include <vector>

#include "framework/game_flags.h"

namespace et {

class Clip;

struct LookRule {
    int from;
    AllOf flags;  // an empty AllOf always holds
    int to;
};
// Applies the first rule for the spot's current frame whose flags are all set.
// Called from each look frame's script, so the frame it leads to applies its own in turn.
void followLooks(Clip& spot, const std::vector<LookRule>& rules);

}  // namespace et
