#pragma once
// Opening an address in the browser. Only http and https addresses with a
// host are ever handed on; every backend refuses the rest the same way.
#include <string>
#include <string_view>

#include "platform/result.h"

namespace et {

class LinkService {
public:
    virtual ~LinkService() = default;
    // Refuses (and logs) any address checkOpenableLink() refuses.
    virtual Status open(std::string_view url) = 0;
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

}  // namespace et
