#pragma once
// Opening an address in the browser. Only http and https addresses with a
// host are ever handed on; every backend refuses the rest the same way.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace et {

class LinkService {
public:
    using FailureHandler = std::function<void(const std::string& url, const std::string& why)>;

    virtual ~LinkService() = default;
    // Refuses (and logs) any address check() refuses.
    virtual Status open(std::string_view url) = 0;
    // A page of the game's own, installed with it ("file:///.../slot1.html"):
    // this exact address may be opened too. Nothing else that is not http or
    // https ever is.
    void allowLocalPage(std::string url) { local_pages_.push_back(std::move(url)); }
    // checkOpenableLink(), or one of the allowed local pages exactly.
    Status check(std::string_view url) const;
    // Looks at openers that were started and have ended since; those that
    // failed are reported as failures.
    virtual void poll() {}
    // Whether some started opener has still to be looked at by poll().
    virtual bool waiting() const { return false; }
    // Told of every address that could not be opened: refused or not started
    // (during open()), or whose opener failed later (during poll()).
    void onFailure(FailureHandler handler) { on_failure_ = std::move(handler); }

protected:
    void failed(std::string_view url, const std::string& why) const {
        if (on_failure_) on_failure_(std::string(url), why);
    }

private:
    FailureHandler on_failure_;
    std::vector<std::string> local_pages_;
};

// Accepts http:// and https:// (scheme in any case) with a non-empty host,
// at most kMaxLinkLength characters, and only characters an address may hold
// (no spaces, control or non-ASCII bytes, no quotes or backslashes). Also
// refuses user names in the address ("https://bank.example@evil.example"),
// which only serve to mislead. The error says why, with the address escaped
// so that it is safe to log.
Status checkOpenableLink(std::string_view url);
inline bool isOpenableLink(std::string_view url) { return checkOpenableLink(url).ok(); }

inline constexpr std::size_t kMaxLinkLength = 2048;

// The file:// address of an absolute path, each byte that is not a plain
// address character percent-escaped; none for a relative or empty path.
std::optional<std::string> fileLink(std::string_view absolute_path);

}  // namespace et
