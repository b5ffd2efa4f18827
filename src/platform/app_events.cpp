/*
 * Keeps subscriptions to application events in one list and calls the matching ones, in the order
 * they were made, when an event is raised. A subscription ends when it is taken off by its key or,
 * if it came with a liveness token, once that token has expired.
 */
#include "platform/app_events.h"

#include <algorithm>

namespace et {

void AppEvents::on(AppEvent ev, const void* owner, std::string method, std::function<void()> fn,
                   std::weak_ptr<void> alive) {
    for (const Entry& e : entries_)
        if (e.ev == ev && e.owner == owner && e.method == method) return;
    const std::weak_ptr<void> none;
    // Tells a token that was never given from one that has died: expired() is true for both, so
    // without this flag raise would drop entries made without a token.
    const bool owned = alive.owner_before(none) || none.owner_before(alive);
    entries_.push_back({ev, owner, std::move(method), std::move(fn), std::move(alive), owned});
}

void AppEvents::off(AppEvent ev, const void* owner, const std::string& method) {
    std::erase_if(entries_, [&](const Entry& e) { return e.ev == ev && e.owner == owner && e.method == method; });
}

void AppEvents::raise(AppEvent ev) {
    std::erase_if(entries_, [](const Entry& e) { return e.owned && e.alive.expired(); });
    // Copy: a handler may subscribe or unsubscribe while we run.
    const std::vector<Entry> snapshot = entries_;
    for (const Entry& e : snapshot) {
        if (e.ev != ev || (e.owned && e.alive.expired())) continue;
        e.fn();
    }
}

std::size_t AppEvents::count(AppEvent ev) const {
    return std::count_if(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.ev == ev; });
}

}  // namespace et
