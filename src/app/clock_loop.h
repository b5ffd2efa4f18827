#pragma once
// The interactive loop's clock: the game's time follows the wall clock, so a
// second of play is a second of the countdown and the score. Only a stall,
// time beyond the wake-up the loop asked for (a suspended machine, a
// debugger, a frame that took far too long), is taken off, past a short
// catch-up, so the game jumps over it instead of replaying every missed frame.
// The wall clock and the wait are injected, so the loop runs under test on
// fake ones.
#include <functional>
#include <optional>

#include "platform/scheduler.h"

namespace et {

class Runtime;

// The longest stretch of a stall the clock still catches up on.
constexpr TimeMs kLongestCatchUpMs = 250;

class LoopClock {
public:
    // `wall_ms` is any monotonic millisecond clock; the game's time is
    // `game_start` at construction (0 for a fresh app, the script's time
    // when a scripted run plays on) and follows the wall clock from there.
    explicit LoopClock(std::function<TimeMs()> wall_ms, TimeMs game_start = 0);

    // The game time to advance to now.
    TimeMs now();
    // How long to wait for the next event, given when the next timer or frame
    // is due in game time (none: until an event comes, -1); remembers the
    // wake-up it asked for.
    int timeoutUntil(std::optional<TimeMs> due);

private:
    TimeMs sinceStart() const;

    std::function<TimeMs()> wall_ms_;
    TimeMs started_;
    TimeMs lost_ = 0;                  // stalls, taken off the wall clock
    std::optional<TimeMs> wake_at_;    // the game time the last wait was meant to end by
};

struct LoopHooks {
    // Waits at most timeout_ms for an event (-1: until one comes), calls
    // `woke` as soon as it wakes and then handles every pending event, so
    // input is handled at the time it came, not at the time the wait began.
    std::function<void(int timeout_ms, const std::function<void()>& woke)> wait;
    // Shows what changed.
    std::function<void()> present;
    // The loop goes on while this holds.
    std::function<bool()> running;
};

// Runs the app until `running` says stop: due timers and frames, drawing,
// then a wait until the next event or the next thing due.
void runClockLoop(Runtime& rt, LoopClock& clock, const LoopHooks& hooks);

}  // namespace et
