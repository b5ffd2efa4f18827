/*
 * Declares a file system in which createFile gives a FileHandle that write, sync and close then
 * take. The state it keeps between calls is the table of folder locks, which lockFolder and
 * unlockFolder share.
 */
#pragma once
// FileSystem on the POSIX calls: open/write/fsync/rename/unlink.
#include <map>
#include <string>

#include "platform/file_system.h"

namespace et {

class PosixFileSystem final : public FileSystem {
public:
    PosixFileSystem() = default;
    ~PosixFileSystem() override;
    // A copy would hold the same lock descriptors but count their users separately, so copying is
    // ruled out.
    PosixFileSystem(const PosixFileSystem&) = delete;
    PosixFileSystem& operator=(const PosixFileSystem&) = delete;

    Status makeDirectories(const std::filesystem::path& dir) override;
    Result<FileRead> readFile(const std::filesystem::path& file, std::size_t max_bytes) override;
    bool exists(const std::filesystem::path& file) override;
    std::vector<std::string> namesIn(const std::filesystem::path& dir) override;
    FolderLock lockFolder(const std::filesystem::path& dir) override;
    void unlockFolder(const std::filesystem::path& dir) override;
    Result<FileHandle> createFile(const std::filesystem::path& file) override;
    Status write(FileHandle file, std::string_view bytes) override;
    Status sync(FileHandle file) override;
    Status close(FileHandle file) override;
    Status rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
    Status syncDirectory(const std::filesystem::path& dir) override;
    Status remove(const std::filesystem::path& file) override;

private:
    struct HeldLock {
        int fd;     // the descriptor holding the lock
        int users;  // lockFolder calls not yet undone
    };
    // A key has at most one entry, so locks under one key share a descriptor; two lockFolder calls
    // not yet undone mean users is 2.
    std::map<std::string, HeldLock> locks_;
};

}  // namespace et
