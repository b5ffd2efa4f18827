#pragma once
// Application events raised by the platform: activation, deactivation, a key
// press, the back key, an invoke, and the network-change event; and the
// app's request to keep the device awake.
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

    // The app asks that the screen neither dims nor sleeps while it runs; the
    // platform's hook, when set, does it.
    void keepAwake() {
        awake_ = true;
        if (keep_awake_) keep_awake_();
    }
    void setKeepAwakeHook(std::function<void()> hook) { keep_awake_ = std::move(hook); }
    bool keptAwake() const { return awake_; }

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
    std::function<void()> keep_awake_;
    bool awake_ = false;
};

}  // namespace et
