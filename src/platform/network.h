#pragma once
// The device's network interfaces and a change event. Backends re-read the
// listing in poll() (the app calls it about once a second) and raise the
// event when names or active states differ from the previous listing.
#include <functional>
#include <string>
#include <vector>

namespace et {

struct NetInterface {
    std::string name;
    bool active = false;
    bool operator==(const NetInterface&) const = default;
};

class NetworkService {
public:
    virtual ~NetworkService() = default;

    // Loopback left out; empty where the platform cannot list interfaces.
    virtual std::vector<NetInterface> interfaces() const = 0;
    // Whether the platform can list its interfaces at all.
    virtual bool listsInterfaces() const { return true; }
    virtual void poll() {}

    // One listener; a new one replaces the old.
    void onChange(std::function<void()> listener) { listener_ = std::move(listener); }
    bool anyActive() const;

protected:
    void raiseChange();

private:
    std::function<void()> listener_;
};

}  // namespace et
