#pragma once
// The diagnostic log: plain lines, no levels, to a file or stderr.
#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace et {

class Log {
public:
    Log() = default;
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    // Writes to this file (appending) instead of stderr; false if it cannot be opened.
    bool openFile(const std::string& path);
    // Keeps lines in memory too, so tests can read what was logged: the
    // newest kCapturedLines at least, never more than twice that, so a run
    // that logs without end does not grow without end.
    static constexpr std::size_t kCapturedLines = 10'000;
    void setCapture(bool on) { capture_ = on; }
    const std::vector<std::string>& captured() const { return lines_; }
    void clearCaptured() { lines_.clear(); }

    void line(std::string_view text);

private:
    std::FILE* file_ = nullptr;
    bool capture_ = false;
    std::vector<std::string> lines_;
};

}  // namespace et
