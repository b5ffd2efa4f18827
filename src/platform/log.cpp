#include "platform/log.h"

#include <fcntl.h>
#include <unistd.h>

namespace et {

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
    // Close-on-exec: the browsers and openers the app starts must not inherit the log.
    // Non-blocking to open only: a pipe nobody reads is refused rather than
    // waited on for ever; writes then block as a log's should.
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY | O_NONBLOCK, 0644);
    if (fd < 0) return false;
    if (const int flags = ::fcntl(fd, F_GETFL); flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return false;
    }
    std::FILE* f = ::fdopen(fd, "a");
    if (!f) {
        ::close(fd);
        return false;
    }
    if (file_) std::fclose(file_);
    file_ = f;
    return true;
}

void Log::line(std::string_view text) {
    std::FILE* out = file_ ? file_ : stderr;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
    if (!capture_) return;
    // Dropped a half at a time, so that keeping a line stays cheap.
    if (lines_.size() >= 2 * kCapturedLines)
        lines_.erase(lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kCapturedLines));
    lines_.emplace_back(text);
}

}  // namespace et
