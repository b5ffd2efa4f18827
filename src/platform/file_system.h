#pragma once
// The few file operations the local stores need, one call per step, so that a
// test backend can fail or stop ("crash") at any single step of a write.
#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/result.h"

namespace et {

// What readFile found at a path.
struct FileRead {
    enum class Kind {
        missing,  // nothing there
        file,     // a regular file, read whole into `bytes`
        special,  // a pipe, device or socket: not read at all, so it cannot block or flood
    };
    Kind kind = Kind::missing;
    std::string bytes;
};

// An open file, valid until close().
struct FileHandle {
    int id = -1;
};

// What lockFolder found.
enum class FolderLock {
    taken,           // ours until this FileSystem goes
    held_elsewhere,  // another process (another copy of the game) has it
    unavailable,     // the folder cannot be locked (missing, unreadable)
};

class FileSystem {
public:
    virtual ~FileSystem() = default;

    virtual Status makeDirectories(const std::filesystem::path& dir) = 0;
    // The whole file. A file larger than max_bytes is an error rather than a
    // huge allocation; so is a folder, or anything that cannot be opened.
    virtual Result<FileRead> readFile(const std::filesystem::path& file, std::size_t max_bytes) = 0;
    virtual bool exists(const std::filesystem::path& file) = 0;
    // The names in a folder; empty when it cannot be read.
    virtual std::vector<std::string> namesIn(const std::filesystem::path& dir) = 0;
    // An advisory lock on the folder, so that two processes never write the
    // same stores. Asking again for a folder this FileSystem holds gives
    // `taken` (and locks the folder now under that name, if it was made
    // again); it is let go after as many unlockFolder calls as `taken`
    // answers, or when this FileSystem is destroyed.
    virtual FolderLock lockFolder(const std::filesystem::path& dir) = 0;
    virtual void unlockFolder(const std::filesystem::path& dir) = 0;

    // Creates a new file for writing; fails if anything is there already.
    virtual Result<FileHandle> createFile(const std::filesystem::path& file) = 0;
    // Writes all of `bytes` (short writes are continued, not reported).
    virtual Status write(FileHandle file, std::string_view bytes) = 0;
    virtual Status sync(FileHandle file) = 0;
    virtual Status close(FileHandle file) = 0;
    // Replaces `to` atomically if it exists.
    virtual Status rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
    // Makes the folder's entries (creations, renames, removals) durable.
    virtual Status syncDirectory(const std::filesystem::path& dir) = 0;
    // Succeeds when the file is gone afterwards, also when it was never there.
    virtual Status remove(const std::filesystem::path& file) = 0;
};

}  // namespace et
