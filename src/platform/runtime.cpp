/*
 * Ties the scheduler's frame tick to the stage and holds removed clips until they can be
 * destroyed.
 */
#include "platform/runtime.h"

namespace et {

Runtime::Runtime(Log& l, Services s, std::uint64_t run_base)
    : log(l), services(s), scheduler(run_base), tweens(scheduler), stage(*this) {
    scheduler.setFrameTick([this] { stage.tick(); }, [this] { return stage.wantsTicks(); });
}

Runtime::~Runtime() {
    // Done here while all members still live; retired_ is declared after stage, so it would
    // otherwise go first.
    stage.clear();
    retired_.clear();
}

void Runtime::disposeRetired() {
    // Disposing may retire more (a destructor removing children): loop until empty.
    while (!retired_.empty()) {
        // Moved out first, so clips retired meanwhile join retired_, not the vector being
        // destroyed.
        std::vector<std::unique_ptr<Clip>> batch = std::move(retired_);
        retired_.clear();
    }
}

FieldSet* Runtime::state(const std::string& name) const {
    auto it = states_.find(name);
    return it == states_.end() ? nullptr : it->second;
}

}  // namespace et
