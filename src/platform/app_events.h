#pragma once
// Application events raised by the platform: activation, deactivation, a
// key press, the back key, an invoke, and the network-change event.
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace et {

enum class AppEvent { Activate, Deactivate, KeyDown, BackKey, Invoke, NetworkChange };

class AppEvents {
public:
    // Keyed like clip listeners: the same (event, owner, method) twice is one subscription.
    void on(AppEvent ev, const void* owner, std::string method, std::function<void()> fn,
            std::weak_ptr<void> alive = {});
    void off(AppEvent ev, const void* owner, const std::string& method);
    void raise(AppEvent ev);
    std::size_t count(AppEvent ev) const;

private:
    struct Entry {
        AppEvent ev;
        const void* owner;
        std::string method;
        std::function<void()> fn;
        std::weak_ptr<void> alive;
        bool owned;
    };
    std::vector<Entry> entries_;
};

}  // namespace et
