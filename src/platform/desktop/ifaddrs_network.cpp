/*
 * Keeps a current list of network interfaces and raises a change event when a new listing differs
 * from it. The constructor reads the first list; poll() reads again and compares. Once watch() has
 * a running source of events, its callback sets told_ and calls wake_, and poll() skips the
 * reading while told_ is clear. If the source ends, watched_ drops and poll() reads on every call
 * again.
 */
#include "platform/desktop/ifaddrs_network.h"

#include "platform/desktop/netlink_watch.h"

#include <net/if.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string_view>

namespace et {

std::vector<NetInterface> interfacesFromIfaddrs(const ifaddrs* list) {
    struct Seen {
        std::string name;
        bool up = false;       // up and running on some row
        bool address = false;  // an IPv4 or IPv6 address on some row
    };
    std::vector<Seen> seen;
    for (const ifaddrs* row = list; row; row = row->ifa_next) {
        if (!row->ifa_name || (row->ifa_flags & IFF_LOOPBACK)) continue;
        std::string_view name = row->ifa_name;
        // With no ':' find gives npos and the whole name stays; "eth0:1" is cut at 4 to "eth0".
        name = name.substr(0, name.find(':'));
        if (name.empty()) continue;
        auto same = std::find_if(seen.begin(), seen.end(), [&](const Seen& i) { return i.name == name; });
        if (same == seen.end()) {
            seen.push_back({std::string(name)});
            same = seen.end() - 1;
        }
        same->up = same->up || ((row->ifa_flags & IFF_UP) && (row->ifa_flags & IFF_RUNNING));
        const int family = row->ifa_addr ? row->ifa_addr->sa_family : AF_UNSPEC;
        same->address = same->address || family == AF_INET || family == AF_INET6;
    }
    std::vector<NetInterface> merged;
    merged.reserve(seen.size());
    // A cable plugged in but no address yet reaches nothing.
    for (Seen& i : seen) merged.push_back({std::move(i.name), i.up && i.address});
    return merged;
}

Result<std::vector<NetInterface>> systemInterfaces() {
    ifaddrs* list = nullptr;
    if (::getifaddrs(&list) != 0) return Error{std::string("getifaddrs failed: ") + std::strerror(errno)};
    std::vector<NetInterface> interfaces = interfacesFromIfaddrs(list);
    ::freeifaddrs(list);
    return interfaces;
}

std::shared_ptr<void> startNetlinkWatch(Log& log, std::function<void(bool lasting)> changed) {
    return NetlinkWatch::start(log, std::move(changed));
}

IfaddrsNetwork::IfaddrsNetwork(Log& log, Lister lister, ChangeWatchStarter watcher)
    : log_(log), lister_(std::move(lister)), watcher_(std::move(watcher)), current_(read()) {}

// Ends the watch first, while the flags and wake_ that its callback uses still exist.
IfaddrsNetwork::~IfaddrsNetwork() { watch_.reset(); }

bool IfaddrsNetwork::watch(std::function<void()> wake) {
    if (watch_ || !watcher_) return watched();
    wake_ = std::move(wake);
    // A change between the first read and now would go unseen: read once more.
    told_ = true;
    // Set before the watcher starts: its thread may report at once that it has ended, and setting
    // the flag afterwards would overwrite that false and keep poll() from reading.
    watched_ = true;
    watch_ = watcher_(log_, [this](bool lasting) {
        told_ = true;
        if (!lasting) watched_ = false;
        if (wake_) wake_();
    });
    if (!watch_) watched_ = false;
    return watched();
}

// A failed listing counts as an empty one, so a poll() that had interfaces before raises the
// change.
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
    // The exchange clears told_ before the read, so a change that arrives during the read sets it
    // again and the next poll() reads once more.
    if (watched_ && !told_.exchange(false)) return;
    std::vector<NetInterface> now = read();
    if (now == current_) return;
    current_ = std::move(now);
    raiseChange();
}

}  // namespace et
