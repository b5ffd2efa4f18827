#include "platform/network.h"

#include <algorithm>

namespace et {

bool NetworkService::anyActive() const {
    const auto list = interfaces();
    return std::any_of(list.begin(), list.end(), [](const NetInterface& i) { return i.active; });
}

void NetworkService::raiseChange() {
    // A copy: the listener may replace itself while it runs.
    auto listener = listener_;
    if (listener) listener();
}

}  // namespace et
