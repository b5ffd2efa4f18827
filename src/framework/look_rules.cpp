/*
 * Matches rules against the frame read at entry and stops after one jump, so list order settles
 * ties.
 */
#include "framework/look_rules.h"

#include "framework/game_flags.h"
#include "platform/clip.h"

namespace et {

void followLooks(Clip& spot, const std::vector<LookRule>& rules) {
    const int frame = spot.currentFrame();
    for (const LookRule& r : rules)
        if (r.from == frame && holds(spot, r.flags)) {
            spot.gotoAndStop(r.to);
            return;
        }
}

}  // namespace et
