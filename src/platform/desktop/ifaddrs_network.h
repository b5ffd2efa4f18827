#pragma once
// Network interfaces from getifaddrs(3): loopback left out, active meaning up,
// running and holding an IPv4 or IPv6 address, one entry per interface
// (getifaddrs gives one row per address).
#include <atomic>
#include <functional>
#include <memory>
#include <ifaddrs.h>

#include "platform/log.h"
#include "platform/network.h"
#include "platform/result.h"

namespace et {

// Merges a getifaddrs list into one entry per interface, in the order the
// interfaces first appear. An IPv4 alias label ("eth0:1") counts as its
// interface ("eth0").
std::vector<NetInterface> interfacesFromIfaddrs(const ifaddrs* list);

// The system's listing, or the error of getifaddrs.
Result<std::vector<NetInterface>> systemInterfaces();

// Starts a source of change events that calls `changed(lasting)` on a thread
// of its own; the handle keeps it going, null when there is none.
using ChangeWatchStarter = std::function<std::shared_ptr<void>(Log&, std::function<void(bool lasting)> changed)>;
std::shared_ptr<void> startNetlinkWatch(Log& log, std::function<void(bool lasting)> changed);

class IfaddrsNetwork final : public NetworkService {
public:
    using Lister = std::function<Result<std::vector<NetInterface>>()>;

    // Reads the listing once now, without raising the event.
    explicit IfaddrsNetwork(Log& log, Lister lister = systemInterfaces,
                            ChangeWatchStarter watcher = startNetlinkWatch);
    ~IfaddrsNetwork() override;

    std::vector<NetInterface> interfaces() const override { return current_; }
    // Re-reads the listing unless the watch runs and said nothing changed.
    void poll() override;
    bool watch(std::function<void()> wake) override;
    bool watched() const override { return watched_.load(); }

private:
    std::vector<NetInterface> read();

    Log& log_;
    Lister lister_;
    ChangeWatchStarter watcher_;
    std::atomic<bool> watched_{false};
    std::atomic<bool> told_{false};  // the watch saw a change since the last read
    std::function<void()> wake_;
    std::shared_ptr<void> watch_;  // last: its thread stops before the flags go
    bool failing_ = false;  // before current_: the constructor's read() uses it
    std::vector<NetInterface> current_;
};

}  // namespace et
