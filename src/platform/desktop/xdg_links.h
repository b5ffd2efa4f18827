#pragma once
// Opens addresses with xdg-open, started directly (posix_spawnp, the address
// its one argument, never a shell) and never waited for. Finished openers are
// reaped with a non-blocking waitpid on later calls; no SIGCHLD handler, which
// would be process-wide state and could reap other parts' children.
#include <string>
#include <sys/types.h>
#include <vector>

#include "platform/links.h"
#include "platform/log.h"

namespace et {

class XdgLinks final : public LinkService {
public:
    // `opener` is looked up on PATH unless it holds a slash.
    explicit XdgLinks(Log& log, std::string opener = "xdg-open");
    ~XdgLinks() override;
    XdgLinks(const XdgLinks&) = delete;
    XdgLinks& operator=(const XdgLinks&) = delete;

    Status open(std::string_view url) override;
    // Collects openers that have ended; one that failed is a failure.
    void poll() override { reapFinished(); }
    bool waiting() const override { return !running_.empty(); }

    // Collects openers that have ended, without waiting; open() does this
    // too. An opener that ended with a non-zero status or by a signal is
    // logged and reported as a failure. Returns how many are still running.
    std::size_t reapFinished();

private:
    Log& log_;
    std::string opener_;
    struct Running {
        pid_t pid;
        std::string url;
    };
    std::vector<Running> running_;
};

}  // namespace et
