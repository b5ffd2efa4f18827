#include "platform/desktop/ifaddrs_network.h"

#include <net/if.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace et {

std::vector<NetInterface> interfacesFromIfaddrs(const ifaddrs* list) {
    std::vector<NetInterface> merged;
    for (const ifaddrs* row = list; row; row = row->ifa_next) {
        if (!row->ifa_name || (row->ifa_flags & IFF_LOOPBACK)) continue;
        std::string_view name = row->ifa_name;
        name = name.substr(0, name.find(':'));
        if (name.empty()) continue;
        const bool active = (row->ifa_flags & IFF_UP) && (row->ifa_flags & IFF_RUNNING);
        auto same = std::find_if(merged.begin(), merged.end(),
                                 [&](const NetInterface& i) { return i.name == name; });
        if (same == merged.end())
            merged.push_back({std::string(name), active});
        else
            same->active = same->active || active;
    }
    return merged;
}

Result<std::vector<NetInterface>> systemInterfaces() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return Error{std::string("getifaddrs failed: ") + std::strerror(errno)};
    std::vector<NetInterface> interfaces = interfacesFromIfaddrs(list);
    ::freeifaddrs(list);
    return interfaces;
}

IfaddrsNetwork::IfaddrsNetwork(Log& log, Lister lister)
    : log_(log), lister_(std::move(lister)), current_(read()) {}

std::vector<NetInterface> IfaddrsNetwork::read() {
    Result<std::vector<NetInterface>> listed = lister_();
    if (!listed) {
        // Logged once per run of failures, not once a second.
        if (!failing_) log_.line("network: " + listed.error() + "; counting no interfaces");
        failing_ = true;
        return {};
    }
    if (failing_) log_.line("network: interface listing works again");
    failing_ = false;
    return std::move(listed.value());
}

void IfaddrsNetwork::poll() {
    std::vector<NetInterface> now = read();
    if (now == current_) return;
    current_ = std::move(now);
    raiseChange();
}

}  // namespace et
