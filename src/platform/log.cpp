/*
 * Appends lines to the opened file, or to stderr while there is none, flushing after each.
 */
#include "platform/log.h"

namespace et {

Log::~Log() {
    if (file_) std::fclose(file_);
}

bool Log::openFile(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "a");
    if (!f) return false;
    // Closed only once the new file is open, so a failure keeps the old one.
    if (file_) std::fclose(file_);
    file_ = f;
    return true;
}

void Log::line(std::string_view text) {
    std::FILE* out = file_ ? file_ : stderr;
    std::fwrite(text.data(), 1, text.size(), out);
    std::fputc('\n', out);
    std::fflush(out);
    if (capture_) lines_.emplace_back(text);
}

}  // namespace et
