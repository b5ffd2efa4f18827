/*
 * Checks each address first, then either fails as failWith() arranged or records it as opened.
 */
#include "platform/testing/recording_links.h"

namespace et {

Status RecordingLinks::open(std::string_view url) {
    Status valid = check(url);
    if (!valid) {
        if (log_) log_->line("links: " + valid.error());
        refused_.emplace_back(url);
        failed(url, valid.error());
        return valid;
    }
    // An address failed here is valid, so it goes on neither list.
    if (!fail_with_.empty()) {
        if (log_) log_->line("links: " + fail_with_);
        failed(url, fail_with_);
        return Error{fail_with_};
    }
    opened_.emplace_back(url);
    return {};
}

}  // namespace et
