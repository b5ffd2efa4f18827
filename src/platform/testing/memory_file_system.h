#pragma once
// A FileSystem in memory that models what survives a power cut: a file's
// bytes last only once it was synced, and a folder's entries (created,
// renamed, removed names) only once the folder was synced. powerLoss() throws
// away everything else, which is how a test sees a missing fsync.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/file_system.h"

namespace et {

class MemoryFileSystem final : public FileSystem {
public:
    // Forgets what was not made durable and closes every open file.
    void powerLoss();
    // Test helpers: a file's current bytes, and the names in a folder.
    std::optional<std::string> contents(const std::filesystem::path& file) const;
    std::vector<std::string> fileNames(const std::filesystem::path& dir) const;
    void putDurable(const std::filesystem::path& file, std::string bytes);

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
    struct Inode {
        std::string bytes;
        std::string durable_bytes;
    };
    using Entries = std::map<std::string, std::shared_ptr<Inode>>;
    struct Folder {
        Entries entries;
        Entries durable_entries;
    };

    Folder* folderOf(const std::filesystem::path& file);
    const Folder* folderOf(const std::filesystem::path& file) const;
    std::shared_ptr<Inode> inodeAt(const std::filesystem::path& file) const;

    std::map<std::string, Folder> folders_;
    std::map<int, std::shared_ptr<Inode>> open_;
    int next_handle_ = 1;
};

}  // namespace et
