#pragma once
// A spot's look frames following the flags: on frame `from`, once every flag
// of `flags` is set, the spot shows `to`.
#include <string>
#include <vector>

namespace et {

class Clip;

struct LookRule {
    int from;
    std::vector<std::string> flags;  // all of them set (none: always)
    int to;
};
// Applies the first rule for the spot's current frame whose flags are all set.
// Called from each look frame's script, so the frame it leads to applies its own in turn.
void followLooks(Clip& spot, const std::vector<LookRule>& rules);

}  // namespace et
