/*
 * Ties one run's scheduler to its stage, frees removed clips and keeps track of which state
 * answers to a name.
 */
#include "platform/runtime.h"

#include "platform/field_values.h"

namespace et {

Runtime::Runtime(Log& l, Services s, std::uint64_t run_base)
    : log(l), services(s), scheduler(run_base), tweens(scheduler), stage(*this) {
    scheduler.setFrameTick([this] { stage.tick(); }, [this] { return stage.wantsTicks(); });
}

Runtime::~Runtime() {
    // Both are emptied while every member still exists; retired_ is declared last and would
    // otherwise be destroyed before the stage.
    stage.clear();
    retired_.clear();
}

void Runtime::disposeRetired() {
    // Disposing may retire more (a destructor removing children): loop until empty.
    while (!retired_.empty()) {
        // Moved out first, so that a retire() during the destructors appends to retired_ and not
        // to the vector being destroyed.
        std::vector<std::unique_ptr<Clip>> batch = std::move(retired_);
        retired_.clear();
    }
}

void Runtime::unregisterState(const std::string& name, const FieldSet* fields) {
    auto it = states_.find(name);
    if (it == states_.end()) return;
    NamedState& named = it->second;
    std::erase(named.hosted, fields);
    // The last document of the game gone: scripts go on reading what it left.
    if (named.hosted.empty() && named.stand_in)
        for (const FieldSet::Field& f : fields->fields()) named.stand_in->set(f.name, f.get());
    if (named.hosted.empty() && !named.stand_in) states_.erase(it);
}

FieldSet* Runtime::state(const std::string& name) const {
    auto it = states_.find(name);
    if (it == states_.end()) return nullptr;
    return it->second.hosted.empty() ? it->second.stand_in : it->second.hosted.back();
}

std::map<std::string, FieldSet*> Runtime::states() const {
    std::map<std::string, FieldSet*> out;
    for (const auto& [name, named] : states_)
        if (FieldSet* answering = state(name)) out[name] = answering;
    return out;
}

}  // namespace et
