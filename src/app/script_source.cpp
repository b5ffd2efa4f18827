/*
 * Picks the script's source, checks its kind, then loops over reads until end of input; failures
 * come back as errors naming the script.
 */
#include "app/script_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace et {

namespace {

Result<std::string> readAll(int fd, const std::string& name, std::size_t most_bytes) {
    std::string text;
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        // A signal that interrupts the read is no failure, so it is tried again.
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Error{"cannot read the script " + name + ": " + std::strerror(errno)};
        if (n == 0) return text;
        // Tested before appending, so the text never outgrows the limit: with a limit of 10 and 8
        // held, 2 more fit and 3 are refused.
        if (text.size() + static_cast<std::size_t>(n) > most_bytes)
            return Error{"the script " + name + " is larger than " + std::to_string(most_bytes) + " bytes"};
        text.append(buffer, static_cast<std::size_t>(n));
    }
}

}  // namespace

Result<std::string> readScript(const std::string& path, std::size_t most_bytes) {
    if (path == "-") return readAll(STDIN_FILENO, "on standard input", most_bytes);
    // A pipe is a fine source (a shell's process substitution gives one); its
    // writer is waited for, as a reader of a pipe expects.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Error{"cannot open the script " + path + ": " + std::strerror(errno)};
    struct stat st;
    // Stands unless a branch below replaces it, so a device is refused unread.
    Result<std::string> text = Error{"the script " + path + " is not a file"};
    // Asks the open descriptor, not the path, so the kind checked is that of the file read.
    if (::fstat(fd, &st) != 0) {
        text = Error{"cannot inspect the script " + path + ": " + std::strerror(errno)};
    } else if (S_ISDIR(st.st_mode)) {
        text = Error{"the script " + path + " is a folder"};
    } else if (S_ISREG(st.st_mode) || S_ISFIFO(st.st_mode)) {
        text = readAll(fd, path, most_bytes);
    }
    ::close(fd);
    return text;
}

}  // namespace et
