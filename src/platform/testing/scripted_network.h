#pragma once
// A network whose interfaces a test or script sets. It starts online with
// one active interface, "test0". Every change of the listing raises the
// change event at once; setting the listing it already has raises nothing,
// as the desktop backend would see no change either.
#include "platform/network.h"

namespace et {

class ScriptedNetwork final : public NetworkService {
public:
    ScriptedNetwork() : interfaces_{{"test0", true}} {}

    std::vector<NetInterface> interfaces() const override { return interfaces_; }

    // Takes "test0" down or brings it back (the listing becomes just "test0").
    void setOnline(bool online) { setInterfaces({{"test0", online}}); }
    // Any listing, e.g. several interfaces or none (every interface gone).
    void setInterfaces(std::vector<NetInterface> interfaces);
    // A platform that cannot list interfaces at all.
    void setListing(bool lists) { lists_ = lists; }
    bool listsInterfaces() const override { return lists_; }

private:
    std::vector<NetInterface> interfaces_;
    bool lists_ = true;
};

}  // namespace et
