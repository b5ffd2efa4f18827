/*
 * Stores a differing listing before raising the change, so handlers that call interfaces() see the
 * new one.
 */
#include "platform/testing/scripted_network.h"

namespace et {

void ScriptedNetwork::setInterfaces(std::vector<NetInterface> interfaces) {
    if (interfaces == interfaces_) return;
    interfaces_ = std::move(interfaces);
    raiseChange();
}

}  // namespace et
