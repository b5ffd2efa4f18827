#include "platform/scheduler.h"

#include "platform/check.h"

namespace et {

Scheduler::Scheduler(std::uint64_t run_base) : run_base_(run_base & 0xffffffffu), next_id_((run_base_ << 32) | 1) {}

TimerHandle Scheduler::once(TimeMs delay_ms, std::function<void()> fn, std::weak_ptr<void> alive) {
    return add(delay_ms, 0, std::move(fn), std::move(alive));
}

TimerHandle Scheduler::every(TimeMs interval_ms, std::function<void()> fn, std::weak_ptr<void> alive) {
    // A zero interval would spin; the shortest repeat is one millisecond.
    return add(interval_ms, interval_ms < 1 ? 1 : interval_ms, std::move(fn), std::move(alive));
}

TimerHandle Scheduler::add(TimeMs delay_ms, TimeMs interval_ms, std::function<void()> fn,
                           std::weak_ptr<void> alive) {
    if (delay_ms < 0) delay_ms = 0;
    if (interval_ms > 0 && delay_ms < 1) delay_ms = 1;
    const std::uint64_t id = next_id_++;
    // A default-constructed token means "no owner": such a timer lives until cancelled.
    const std::weak_ptr<void> none;
    const bool owned = alive.owner_before(none) || none.owner_before(alive);
    Timer t{now_ + delay_ms, interval_ms, next_order_++, std::move(fn), std::move(alive), owned};
    queue_.emplace(Key{t.due, t.order}, id);
    timers_.emplace(id, std::move(t));
    return TimerHandle{id};
}

void Scheduler::cancel(TimerHandle h) {
    // A handle of another run (read back from a saved game, say) names no
    // timer here; acting on one is a mistake of the caller.
    ET_FAIL_IF(h.id != 0 && (h.id >> 32) != run_base_, "a timer handle of another run");
    auto it = timers_.find(h.id);
    if (it == timers_.end()) return;
    queue_.erase(Key{it->second.due, it->second.order});
    timers_.erase(it);
}

bool Scheduler::pending(TimerHandle h) const { return timers_.count(h.id) != 0; }

std::size_t Scheduler::pendingOneShots() const {
    std::size_t n = 0;
    for (const auto& [id, t] : timers_)
        if (t.interval == 0 && (!t.owned || !t.alive.expired())) ++n;
    return n;
}

void Scheduler::setFrameTick(std::function<void()> tick, std::function<bool()> wantsTicks) {
    tick_ = std::move(tick);
    wants_ticks_ = std::move(wantsTicks);
}

TimeMs Scheduler::nextTickAfter(TimeMs t) {
    // Tick n is at floor(n * 1000 / 30) ms.
    TimeMs n = (t + 1) * kFramesPerSecond / 1000;
    while (n * 1000 / kFramesPerSecond <= t) ++n;
    return n * 1000 / kFramesPerSecond;
}

std::optional<std::pair<Scheduler::Key, bool>> Scheduler::nextItem(TimeMs limit) const {
    std::optional<std::pair<Key, bool>> best;
    if (!queue_.empty() && queue_.begin()->first.first <= limit) best = {queue_.begin()->first, false};
    if (tick_ && wants_ticks_ && wants_ticks_()) {
        // A tick is only a candidate strictly after the present moment, so
        // it never runs late, whatever pacing moved the clock here.
        const TimeMs tick_at = nextTickAfter(std::max(last_tick_, now_));
        if (tick_at <= limit && (!best || Key{tick_at, 0} < best->first)) best = {Key{tick_at, 0}, true};
    }
    return best;
}

void Scheduler::advanceTo(TimeMs t) {
    while (runNextMoment(t)) {
    }
    if (t > now_) now_ = t;
}

bool Scheduler::runNextMoment(TimeMs t) {
    const auto first = nextItem(t);
    if (!first) return false;
    const TimeMs moment = first->first.first;
    now_ = std::max(now_, moment);
    if (first->second) {
        last_tick_ = now_;
        tick_();
    } else {
        runFirstTimer();
    }
    // The rest due at this moment, those the first added included. A tick is
    // never among them: ticks fall strictly after the present.
    while (!queue_.empty() && queue_.begin()->first.first <= now_) runFirstTimer();
    return true;
}

bool Scheduler::runFirstTimer() {
    const std::uint64_t id = queue_.begin()->second;
    queue_.erase(queue_.begin());
    auto it = timers_.find(id);
    if (it == timers_.end()) return false;
    Timer& timer = it->second;
    if (timer.owned && timer.alive.expired()) {
        timers_.erase(it);
        return false;
    }
    // Copy the callback: it may cancel its own timer while running.
    std::function<void()> fn = timer.fn;
    if (timer.interval > 0) {
        timer.due += timer.interval;
        queue_.emplace(Key{timer.due, timer.order}, id);
    } else {
        timers_.erase(it);
    }
    fn();
    return true;
}

std::optional<TimeMs> Scheduler::nextDue() const {
    auto item = nextItem(INT64_MAX);
    if (!item) return std::nullopt;
    return item->first.first;
}

}  // namespace et
