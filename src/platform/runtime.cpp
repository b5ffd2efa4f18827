#include "platform/runtime.h"

namespace et {

Runtime::Runtime(Log& l, Services s, std::uint64_t run_base)
    : log(l), services(s), scheduler(run_base), tweens(scheduler), stage(*this) {
    scheduler.setFrameTick([this] { stage.tick(); }, [this] { return stage.wantsTicks(); });
}

Runtime::~Runtime() {
    stage.clear();
    retired_.clear();
}

void Runtime::disposeRetired() {
    // Disposing may retire more (a destructor removing children): loop until empty.
    while (!retired_.empty()) {
        std::vector<std::unique_ptr<Clip>> batch = std::move(retired_);
        retired_.clear();
    }
}

void Runtime::unregisterState(const std::string& name, const FieldSet* fields) {
    auto it = states_.find(name);
    if (it == states_.end()) return;
    std::erase(it->second, fields);
    if (it->second.empty()) states_.erase(it);
}

FieldSet* Runtime::state(const std::string& name) const {
    auto it = states_.find(name);
    return it == states_.end() || it->second.empty() ? nullptr : it->second.back();
}

std::map<std::string, FieldSet*> Runtime::states() const {
    std::map<std::string, FieldSet*> out;
    for (const auto& [name, stack] : states_)
        if (!stack.empty()) out[name] = stack.back();
    return out;
}

}  // namespace et
