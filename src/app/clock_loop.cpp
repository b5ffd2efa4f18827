#include "app/clock_loop.h"

#include <algorithm>
#include <limits>

#include "platform/runtime.h"

namespace et {

LoopClock::LoopClock(std::function<TimeMs()> wall_ms, TimeMs game_start)
    : wall_ms_(std::move(wall_ms)), started_(wall_ms_() - game_start) {}

TimeMs LoopClock::sinceStart() const { return wall_ms_() - started_ - lost_; }

TimeMs LoopClock::now() {
    TimeMs t = sinceStart();
    if (wake_at_) {
        // Waking late by a little is normal (the wait's granularity, a frame
        // that took its time); beyond the catch-up it is a stall.
        const TimeMs late = t - *wake_at_;
        if (late > kLongestCatchUpMs) {
            lost_ += late - kLongestCatchUpMs;
            t = sinceStart();
        }
        wake_at_.reset();
    }
    return t;
}

int LoopClock::timeoutUntil(std::optional<TimeMs> due) {
    if (!due) {
        wake_at_.reset();  // nothing is due: however long the wait, nothing runs late
        return -1;
    }
    wake_at_ = *due;
    const TimeMs wait = std::clamp<TimeMs>(*due - sinceStart(), 0, std::numeric_limits<int>::max());
    return static_cast<int>(wait);
}

void runClockLoop(Runtime& rt, LoopClock& clock, const LoopHooks& hooks) {
    while (hooks.running()) {
        rt.scheduler.advanceTo(clock.now());
        rt.disposeRetired();
        hooks.present();
        hooks.wait(clock.timeoutUntil(rt.scheduler.nextDue()), [&] { rt.scheduler.advanceTo(clock.now()); });
        rt.disposeRetired();
    }
}

}  // namespace et
