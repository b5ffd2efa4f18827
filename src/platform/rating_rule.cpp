/*
 * Decides when the rating prompt is due from counts kept in a store. launch records the first day
 * and the launch count, flushes them, then requires all three limits to be met; the event count is
 * only read here. later restarts the launch count alone, while finished sets a flag that stops
 * launch before it counts.
 */
#include "platform/rating_rule.h"

#include "platform/store.h"

namespace et {

namespace {
constexpr const char* kLaunches = "launches";
constexpr const char* kFirstDay = "first_day";
constexpr const char* kEvents = "events";
constexpr const char* kDone = "done";
// A damaged count is read as this bound at most, so it cannot wrap when counted on.
constexpr long long kMostLaunches = 1'000'000;
}  // namespace

RatingRule::RatingRule(Store& store, const RatingPromptDef& def) : store_(store), def_(def) {}

long long RatingRule::read(const char* key, long long fallback) const {
    const std::optional<nlohmann::json> v = store_.get(key);
    if (!v || !v->is_number_integer()) return fallback;
    const long long n = v->get<long long>();
    return n < 0 ? fallback : std::min(n, kMostLaunches);
}

void RatingRule::write(const char* key, long long value) { store_.set(key, value); }

bool RatingRule::done() const {
    const std::optional<nlohmann::json> v = store_.get(kDone);
    return v && v->is_boolean() && v->get<bool>();
}

long long RatingRule::launches() const { return read(kLaunches, 0); }

bool RatingRule::launch(std::int64_t today) {
    if (done()) return false;
    // No stored day reads as negative, so -1 can only mean that none is usable.
    long long first = read(kFirstDay, -1);
    if (first < 0 || first > today) {  // first launch, or a clock set back
        first = today;
        write(kFirstDay, first);
    }
    // At the bound the count stays at 1,000,000 instead of growing.
    const long long count = std::min(launches() + 1, kMostLaunches);
    write(kLaunches, count);
    (void)store_.flush();
    // With a first day of 100 and a limit of 3 days, day 103 is the first that qualifies.
    return today - first >= def_.days_before_prompt && count >= def_.launches_before_prompt &&
           read(kEvents, 0) >= def_.events_before_prompt;
}

void RatingRule::later() {
    write(kLaunches, 0);
    (void)store_.flush();
}

void RatingRule::finished() {
    store_.set(kDone, true);
    (void)store_.flush();
}

}  // namespace et
