#pragma once
// A LinkService that records the addresses it was asked to open, refusing
// exactly what the desktop backend refuses.
#include <string>
#include <vector>

#include "platform/links.h"
#include "platform/log.h"

namespace et {

class RecordingLinks final : public LinkService {
public:
    explicit RecordingLinks(Log* log = nullptr) : log_(log) {}

    Status open(std::string_view url) override;

    // Addresses opened, in order.
    const std::vector<std::string>& opened() const { return opened_; }
    // Addresses refused, in order.
    const std::vector<std::string>& refused() const { return refused_; }
    // From now on every open fails with this reason, as on a desktop with no
    // browser; empty: opens work again.
    void failWith(std::string why) { fail_with_ = std::move(why); }

private:
    Log* log_;
    std::vector<std::string> opened_;
    std::vector<std::string> refused_;
    std::string fail_with_;
};

}  // namespace et
