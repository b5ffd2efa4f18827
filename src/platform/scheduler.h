#pragma once
// The one clock of the app and everything that is due on it: one-shot and
// repeating timers and the 30 fps frame tick. The interactive loop feeds it
// the wall clock; headless scripts move it only on `wait`.
#include <cstdint>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <utility>

namespace et {

using TimeMs = std::int64_t;

// A timer's handle. Ids are never reused within a run, and each run starts
// its ids from a different base, so a handle read back from an old saved
// game names no timer of this run.
struct TimerHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const TimerHandle&) const = default;
};

class Scheduler {
public:
    static constexpr int kFramesPerSecond = 30;
    // The latest moment the clock can reach (about 290,000 years): the tick
    // arithmetic multiplies times by the frame rate and by 1000.
    static constexpr TimeMs kLatestMs = std::numeric_limits<TimeMs>::max() / 1000;

    // run_base makes this run's handles distinct from other runs'.
    explicit Scheduler(std::uint64_t run_base = 1);

    TimeMs now_ms() const { return now_; }

    // `alive`, when given, ties the timer to an owner: once the owner's token
    // expires the timer is dropped without running.
    TimerHandle once(TimeMs delay_ms, std::function<void()> fn, std::weak_ptr<void> alive = {});
    TimerHandle every(TimeMs interval_ms, std::function<void()> fn, std::weak_ptr<void> alive = {});
    // Cancelling a handle that names nothing (stale, from another run, empty) does nothing.
    void cancel(TimerHandle h);
    bool pending(TimerHandle h) const;

    // The frame tick runs at every multiple of 1000/30 ms from time 0, but
    // only while `wantsTicks` says something needs it (a playing clip, a
    // tween, a frame listener), so a still screen costs no wake-ups. Ticks
    // and timers due at the same moment run in creation order; the tick was
    // created first.
    void setFrameTick(std::function<void()> tick, std::function<bool()> wantsTicks);

    // Runs everything due up to and including `t`, in time order, with the
    // clock set to each item's due time, then leaves the clock at `t`.
    void advanceTo(TimeMs t);
    // Runs everything due at the first moment anything is due, if that moment
    // is at `t` or before, with the clock set to it; false when nothing is due
    // by `t` (the clock is left alone). Stepping through a long span moment by
    // moment asks what is due once per moment: empty time costs nothing.
    bool runNextMoment(TimeMs t);
    // The next moment something is due (a timer, or the next tick when ticks
    // are wanted), if any.
    std::optional<TimeMs> nextDue() const;
    // Time of the first frame tick strictly after `t`.
    static TimeMs nextTickAfter(TimeMs t);

    std::size_t timerCount() const { return timers_.size(); }
    // One-shot timers still to run whose owner is alive: a wait under way.
    std::size_t pendingOneShots() const;

private:
    struct Timer {
        TimeMs due;
        TimeMs interval;  // 0 for one-shot
        std::uint64_t order;
        std::function<void()> fn;
        std::weak_ptr<void> alive;
        bool owned;
    };
    using Key = std::pair<TimeMs, std::uint64_t>;  // (due, creation order)

    TimerHandle add(TimeMs delay_ms, TimeMs interval_ms, std::function<void()> fn, std::weak_ptr<void> alive);
    std::optional<std::pair<Key, bool>> nextItem(TimeMs limit) const;
    // Runs the timer first in the queue; false when it was dropped unrun.
    bool runFirstTimer();

    TimeMs now_ = 0;
    std::uint64_t run_base_;
    std::uint64_t next_id_;
    std::uint64_t next_order_ = 1;  // order 0 belongs to the frame tick
    std::map<std::uint64_t, Timer> timers_;  // by id
    std::map<Key, std::uint64_t> queue_;     // (due, order) -> id
    std::function<void()> tick_;
    std::function<bool()> wants_ticks_;
    TimeMs last_tick_ = -1;
};

}  // namespace et
