/*
 * Carries out file operations with POSIX calls and reports most failures as values with the
 * system's error text. A file can be written under a new name and put in place in steps:
 * createFile(), write(), sync(), close(), rename(), then syncDirectory() for the folder entry.
 * Folder locks are the state kept between calls: locks_ maps a normalised path to an open
 * descriptor and a user count, and the lock lasts as long as that descriptor is open.
 */
#include "platform/desktop/posix_file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace et {
namespace {

// The default for err is taken from errno at the call, before the text is built. A caller that
// makes another system call first must save errno and pass it.
Error errnoError(std::string_view what, const std::filesystem::path& path, int err = errno) {
    return Error{std::string(what) + " " + path.string() + ": " + std::strerror(err)};
}

Error errnoError(std::string_view what, int err = errno) {
    return Error{std::string(what) + ": " + std::strerror(err)};
}

}  // namespace

Status PosixFileSystem::makeDirectories(const std::filesystem::path& dir) {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) return Error{"cannot create " + dir.string() + ": " + ec.message()};
    return {};
}

Result<FileRead> PosixFileSystem::readFile(const std::filesystem::path& file, std::size_t max_bytes) {
    // O_NONBLOCK: opening a named pipe must not wait for a writer. What was
    // opened is checked before reading, so a pipe or a device is never read.
    int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        // A missing file is a result, not an error: a default FileRead.
        if (errno == ENOENT) return FileRead{};
        if (errno == ENXIO) return FileRead{.kind = FileRead::Kind::special};  // a socket
        return errnoError("cannot open", file);
    }
    struct stat st;
    if (::fstat(fd, &st) != 0) {
        int err = errno;
        ::close(fd);
        return errnoError("cannot inspect", file, err);
    }
    if (S_ISDIR(st.st_mode)) {
        ::close(fd);
        return Error{file.string() + " is a folder"};
    }
    if (!S_ISREG(st.st_mode)) {
        ::close(fd);
        return FileRead{.kind = FileRead::Kind::special};
    }
    FileRead read{.kind = FileRead::Kind::file};
    std::string& bytes = read.bytes;
    char buffer[16384];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            int err = errno;
            ::close(fd);
            return errnoError("cannot read", file, err);
        }
        if (n == 0) break;
        // Counts the bytes really read, not st_size, since the file may grow meanwhile. With
        // max_bytes 20000, blocks of 16384 and 3616 just fit; one byte more is an error.
        if (bytes.size() + static_cast<std::size_t>(n) > max_bytes) {
            ::close(fd);
            return Error{file.string() + " is larger than " + std::to_string(max_bytes) + " bytes"};
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return read;
}

bool PosixFileSystem::exists(const std::filesystem::path& file) {
    struct stat st;
    // lstat looks at the name itself, so a dangling symlink exists. Any failure, such as a parent
    // folder that may not be searched, gives false.
    return ::lstat(file.c_str(), &st) == 0;
}

PosixFileSystem::~PosixFileSystem() {
    for (const auto& [dir, held] : locks_) ::close(held.fd);
}

std::vector<std::string> PosixFileSystem::namesIn(const std::filesystem::path& dir) {
    std::vector<std::string> names;
    DIR* d = ::opendir(dir.c_str());
    // A folder that cannot be opened looks the same as an empty one.
    if (!d) return names;
    while (const dirent* e = ::readdir(d)) {
        const std::string_view name = e->d_name;
        if (name != "." && name != "..") names.emplace_back(name);
    }
    ::closedir(d);
    return names;
}

FolderLock PosixFileSystem::lockFolder(const std::filesystem::path& dir) {
    // The folder itself is locked, not a file in it: a read-only folder can
    // still be locked, and nothing is left behind.
    const std::string key = dir.lexically_normal().string();
    int users = 0;
    if (auto it = locks_.find(key); it != locks_.end()) {
        struct stat held, now;
        // The path may by now name a different folder, so the held descriptor and the path are
        // compared by device and inode.
        if (::fstat(it->second.fd, &held) == 0 && ::stat(dir.c_str(), &now) == 0 && held.st_dev == now.st_dev &&
            held.st_ino == now.st_ino) {
            ++it->second.users;
            return FolderLock::taken;
        }
        // Carried over so that the earlier users' unlocks still balance: with 2 users before, the
        // new lock starts at 3 and goes with the third unlock.
        users = it->second.users;
        ::close(it->second.fd);  // the folder was removed and made again
        locks_.erase(it);
    }
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return FolderLock::unavailable;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int err = errno;
        ::close(fd);
        // EWOULDBLOCK means the lock is held through another open of the folder, which can also be
        // this process's own under a differently spelled path.
        return err == EWOULDBLOCK ? FolderLock::held_elsewhere : FolderLock::unavailable;
    }
    locks_[key] = HeldLock{fd, users + 1};
    return FolderLock::taken;
}

void PosixFileSystem::unlockFolder(const std::filesystem::path& dir) {
    auto it = locks_.find(dir.lexically_normal().string());
    // An unknown folder is ignored. With 2 users the first unlock leaves 1 and keeps the lock; the
    // second reaches 0 and closes the descriptor, which releases it.
    if (it == locks_.end() || --it->second.users > 0) return;
    ::close(it->second.fd);
    locks_.erase(it);
}

Result<FileHandle> PosixFileSystem::createFile(const std::filesystem::path& file) {
    // O_EXCL: never into a file someone else is writing. O_NOFOLLOW: a
    // symlink planted under the name must not redirect the write.
    int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return errnoError("cannot create", file);
    return FileHandle{fd};
}

Status PosixFileSystem::write(FileHandle file, std::string_view bytes) {
    // One call may take only part: if 4 of 10 bytes go, the loop sends the other 6. After an error
    // the part already written stays in the file.
    while (!bytes.empty()) {
        ssize_t n = ::write(file.id, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errnoError("write failed");
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return {};
}

Status PosixFileSystem::sync(FileHandle file) {
    if (::fsync(file.id) != 0) return errnoError("fsync failed");
    return {};
}

Status PosixFileSystem::close(FileHandle file) {
    // No retry on EINTR: on Linux the descriptor is already released then.
    if (::close(file.id) != 0 && errno != EINTR) return errnoError("close failed");
    return {};
}

Status PosixFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    // Replaces an existing file at `to` in one step; both paths must be on the same file system.
    if (::rename(from.c_str(), to.c_str()) != 0) return errnoError("cannot rename", from);
    return {};
}

Status PosixFileSystem::syncDirectory(const std::filesystem::path& dir) {
    int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errnoError("cannot open folder", dir);
    int rc = ::fsync(fd);
    // Saved here because close may change errno.
    int err = errno;
    ::close(fd);
    if (rc != 0) return errnoError("fsync failed on", dir, err);
    return {};
}

Status PosixFileSystem::remove(const std::filesystem::path& file) {
    // A file that is already gone counts as removed.
    if (::unlink(file.c_str()) == 0 || errno == ENOENT) return {};
    const int err = errno;
    // A read-only folder refuses to unlink even a name it does not hold.
    if (!exists(file)) return {};
    return errnoError("cannot remove", file, err);
}

}  // namespace et
