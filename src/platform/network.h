#pragma once
// The device's network interfaces and a change event. Backends re-read the
// listing in poll() and raise the event when names or active states differ
// from the previous listing. Where the platform tells about changes, the app
// calls poll() after each wake-up and it re-reads only once told; elsewhere
// the app calls it about once a second.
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
    // Starts listening for the platform's change events; `wake` is called,
    // on another thread, when poll() has something to re-read. False where
    // there are none: poll() must then be called about once a second.
    virtual bool watch(std::function<void()> wake) {
        (void)wake;
        return false;
    }
    // Whether the change events are (still) coming.
    virtual bool watched() const { return false; }

    // One listener; a new one replaces the old.
    void onChange(std::function<void()> listener) { listener_ = std::move(listener); }
    bool anyActive() const;

protected:
    void raiseChange();

private:
    std::function<void()> listener_;
};

}  // namespace et
