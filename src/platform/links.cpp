#include "platform/links.h"

#include <cstdio>

namespace et {
namespace {

// ASCII only, whatever the locale says.
bool isDigit(unsigned char c) { return c >= '0' && c <= '9'; }
bool isAlnum(unsigned char c) { return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isHex(unsigned char c) { return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }
char lower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// Quoted, with anything unprintable as \xNN and long addresses cut short, so
// a refused address cannot forge log lines.
std::string printable(std::string_view url) {
    // Counts bytes of the address, not of the output: an escaped byte takes four characters, so
    // the text may reach 800 plus the quotes.
    constexpr std::size_t kShown = 200;
    std::string out = "\"";
    for (std::size_t i = 0; i < url.size() && i < kShown; ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (c < 0x20 || c >= 0x7f || c == '"' || c == '\\') {
            // Backslash, x, two digits and the terminating zero.
            char hex[5];
            std::snprintf(hex, sizeof hex, "\\x%02x", c);
            out += hex;
        } else {
            out += static_cast<char>(c);
        }
    }
    // The dots go outside the closing quote, which tells a cut address from one that itself ends
    // in dots.
    out += url.size() > kShown ? "\"..." : "\"";
    return out;
}

Status refuse(std::string_view url, const char* why) {
    return Error{"refused to open " + printable(url) + ": " + why};
}

// RFC 3986's characters: unreserved, reserved and '%'.
bool isAddressCharacter(unsigned char c) {
    if (isAlnum(c)) return true;
    static constexpr std::string_view kOthers = "-._~:/?#[]@!$&'()*+,;=%";
    return c < 0x80 && kOthers.find(static_cast<char>(c)) != std::string_view::npos;
}

// Folds only a, so b must be given in lower case.
bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (lower(a[i]) != b[i]) return false;
    return true;
}

bool isHostCharacter(unsigned char c) {
    return isAlnum(c) || c == '-' || c == '.' || c == '_' || c == '~' || c == '%';
}

// host[:port], host a name or a bracketed IPv6 literal.
bool isValidHostAndPort(std::string_view authority) {
    std::string_view host = authority;
    std::string_view port;
    if (!authority.empty() && authority.front() == '[') {
        std::size_t close = authority.find(']');
        // A closing bracket at index 1 means "[]", a literal with nothing in it.
        if (close == std::string_view::npos || close == 1) return false;
        for (char c : authority.substr(1, close - 1))
            if (!isHex(static_cast<unsigned char>(c)) && c != ':' && c != '.') return false;
        std::string_view rest = authority.substr(close + 1);
        if (!rest.empty() && rest.front() != ':') return false;
        port = rest.empty() ? rest : rest.substr(1);
        host = authority.substr(0, close + 1);
    } else {
        // Splits at the first colon; a second one lands in the port and fails the digit test, as
        // in "a:1:2".
        std::size_t colon = authority.find(':');
        if (colon != std::string_view::npos) {
            host = authority.substr(0, colon);
            port = authority.substr(colon + 1);
            if (port.empty()) return false;
        }
        if (host.empty()) return false;
        for (char c : host)
            if (!isHostCharacter(static_cast<unsigned char>(c))) return false;
    }
    // Five digits are enough for 65535 and keep the value below 100000, so the sum cannot
    // overflow. Leading zeros count too: "000080" is refused.
    if (port.size() > 5) return false;
    long value = 0;
    for (char c : port) {
        if (!isDigit(static_cast<unsigned char>(c))) return false;
        value = value * 10 + (c - '0');
    }
    // With no port the value stays 0, so emptiness is tested before the range; a written port of 0
    // is refused.
    return port.empty() || (value >= 1 && value <= 65535);
}

}  // namespace

Status checkOpenableLink(std::string_view url) {
    if (url.empty()) return refuse(url, "empty address");
    if (url.size() > kMaxLinkLength) return refuse(url, "address too long");
    for (std::size_t i = 0; i < url.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(url[i]);
        if (!isAddressCharacter(c)) return refuse(url, "character not allowed in an address");
        // The bounds test comes first, so both digits exist before they are read: "%4" at the end
        // is refused, "%41" passes.
        if (c == '%' && (i + 2 >= url.size() || !isHex(static_cast<unsigned char>(url[i + 1])) ||
                         !isHex(static_cast<unsigned char>(url[i + 2]))))
            return refuse(url, "bad percent escape");
    }
    std::size_t colon = url.find(':');
    if (colon == std::string_view::npos) return refuse(url, "no scheme");
    std::string_view scheme = url.substr(0, colon);
    if (!equalsIgnoringCase(scheme, "http") && !equalsIgnoringCase(scheme, "https"))
        return refuse(url, "only http and https addresses are opened");
    std::string_view rest = url.substr(colon + 1);
    if (rest.substr(0, 2) != "//") return refuse(url, "no host");
    rest.remove_prefix(2);
    std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
    if (authority.find('@') != std::string_view::npos)
        return refuse(url, "user names in addresses are not opened");
    if (!isValidHostAndPort(authority)) return refuse(url, "no valid host");
    return {};
}

Status LinkService::check(std::string_view url) const {
    for (const std::string& page : local_pages_)
        if (url == page) return {};
    return checkOpenableLink(url);
}

std::optional<std::string> fileLink(std::string_view absolute_path) {
    if (absolute_path.empty() || absolute_path.front() != '/') return std::nullopt;
    std::string out = "file://";
    for (char ch : absolute_path) {
        const unsigned char c = static_cast<unsigned char>(ch);
        if (isAlnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            // Percent sign, two digits and the terminating zero. Multi-byte characters are escaped
            // byte by byte: a UTF-8 "é" becomes %C3%A9.
            char hex[4];
            std::snprintf(hex, sizeof hex, "%%%02X", c);
            out += hex;
        }
    }
    return out;
}

}  // namespace et
