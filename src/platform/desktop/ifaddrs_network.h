#pragma once
// Network interfaces from getifaddrs(3): loopback left out, active meaning up,
// running and holding an IPv4 or IPv6 address, one entry per interface
// (getifaddrs gives one row per address).
#include <functional>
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

class IfaddrsNetwork final : public NetworkService {
public:
    using Lister = std::function<Result<std::vector<NetInterface>>()>;

    // Reads the listing once now, without raising the event.
    explicit IfaddrsNetwork(Log& log, Lister lister = systemInterfaces);

    std::vector<NetInterface> interfaces() const override { return current_; }
    void poll() override;

private:
    std::vector<NetInterface> read();

    Log& log_;
    Lister lister_;
    bool failing_ = false;  // before current_: the constructor's read() uses it
    std::vector<NetInterface> current_;
};

}  // namespace et
