#include "platform/testing/recording_links.h"

namespace et {

Status RecordingLinks::open(std::string_view url) {
    Status valid = checkOpenableLink(url);
    if (!valid) {
        if (log_) log_->line("links: " + valid.error());
        refused_.emplace_back(url);
        return valid;
    }
    opened_.emplace_back(url);
    return {};
}

}  // namespace et
