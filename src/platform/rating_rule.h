#pragma once
// When the rating prompt shows: after so many days since the first launch,
// so many launches since the first one (or since the player chose "later")
// and so many significant events, and never again once the player rated or
// said never. The counts live in a store of their own, so they outlast runs.
#include <cstdint>

#include "platform/adverts.h"

namespace et {

class Store;

class RatingRule {
public:
    static constexpr const char* kStoreName = "rating_prompt";

    // `today` is the day number (days since 1970) of this launch.
    RatingRule(Store& store, const RatingPromptDef& def);

    // Counts a launch on day `today`; true when the prompt is due now.
    bool launch(std::int64_t today);
    // The player's answers.
    void later();
    void finished();  // rated, or never again
    bool done() const;
    long long launches() const;

private:
    long long read(const char* key, long long fallback) const;
    void write(const char* key, long long value);

    Store& store_;
    RatingPromptDef def_;
};

}  // namespace et
