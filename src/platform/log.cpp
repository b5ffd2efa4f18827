#include "platform/log.h"

namespace et {

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return false;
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
